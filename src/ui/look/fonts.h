// SPDX-License-Identifier: GPL-3.0-or-later
// The faces the screens were laid out with, and the free faces that stand in
// for them on Linux. Sizes are set in pixels (points at 96 dpi) so the fixed
// layouts hold whatever the desktop's font dpi.
#pragma once

#include <QFont>

namespace battenley::ui {

enum class Face {
    MsSansSerif,  // the default of every control
    Arial,
    ArialNarrow,
    TimesNewRoman,
    Tahoma,
    ComicSansMs,
    MonotypeCorsiva,
    CopperplateGothicLight,  // headings: light, small capitals
    CalistoMt,
};

// Registers the substitutes (fonts outside fontconfig's paths included).
// Call after the QApplication exists and before any screen with text is
// built; later calls do nothing. The game calls it once its splash (a picture
// alone) is up, and before it builds any other screen.
void loadGameFonts();

// The face at `points` (as designed at 96 dpi), given weight and slant.
QFont gameFont(Face face, double points, QFont::Weight weight = QFont::Normal, bool italic = false);

// The default control font: MS Sans Serif 8.25.
QFont defaultFont();

}  // namespace battenley::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace battenley::ui {
namespace {

struct FaceInfo {
    const char* designed;      // the face the layouts were drawn with
    QStringList standIns;      // free faces of the same shape, nearest first
    QFont::StyleHint generic;  // what fontconfig falls back on when all are missing
};

// The screens were laid out with Windows faces; these free faces keep their
// shape and, where one exists, their metrics.
const FaceInfo& infoFor(Face face)
{
    static const FaceInfo table[] = {
        {"MS Sans Serif", {"Liberation Sans", "Nimbus Sans"}, QFont::SansSerif},
        {"Arial", {"Liberation Sans", "Nimbus Sans"}, QFont::SansSerif},
        {"Arial Narrow",
         {"Nimbus Sans Narrow", "Liberation Sans Narrow", "Liberation Sans"},
         QFont::SansSerif},
        {"Times New Roman", {"Liberation Serif", "Nimbus Roman"}, QFont::Serif},
        {"Tahoma", {"Liberation Sans", "DejaVu Sans"}, QFont::SansSerif},
        {"Comic Sans MS", {"Comic Neue", "Liberation Sans"}, QFont::SansSerif},
        {"Monotype Corsiva", {"Z003", "Liberation Serif"}, QFont::Cursive},
        // No free Copperplate: a broad serif in small capitals reads closest.
        {"Copperplate Gothic Light", {"C059", "Liberation Serif"}, QFont::Serif},
        {"Calisto MT", {"P052", "Liberation Serif"}, QFont::Serif},
    };
    return table[static_cast<int>(face)];
}

constexpr Face kAllFaces[] = {
    Face::MsSansSerif, Face::Arial,       Face::ArialNarrow,     Face::TimesNewRoman,
    Face::Tahoma,      Face::ComicSansMs, Face::MonotypeCorsiva, Face::CopperplateGothicLight,
    Face::CalistoMt,
};

// Wine ships outline Tahoma in a folder fontconfig does not scan. Its
// "MS Sans Serif" there is bitmap-only, so it is left out on purpose.
void registerWineTahoma()
{
    const QDir wineFonts(QStringLiteral("/usr/share/wine/fonts"));
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
        const QString path = wineFonts.filePath(QLatin1String(file));
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

}  // namespace

void loadGameFonts()
{
    // Once per run: registering a font file twice would list its face twice.
    static const bool loaded = [] {
        registerWineTahoma();
        // Fonts built by name elsewhere (QFont("Arial")) find their stand-in too.
        for (Face face : kAllFaces) {
            const FaceInfo& info = infoFor(face);
            QFont::insertSubstitutions(QLatin1String(info.designed), info.standIns);
        }
        return true;
    }();
    (void)loaded;
}

QFont gameFont(Face face, double points, QFont::Weight weight, bool italic)
{
    const FaceInfo& info = infoFor(face);
    QFont font;
    // The designed face first, so a machine that has it uses it; Qt tries each
    // family in turn and then the generic face of the style hint.
    font.setFamilies(QStringList{QLatin1String(info.designed)} + info.standIns);
    font.setStyleHint(info.generic);
    // Points as laid out at 96 dpi: a fixed pixel size keeps every label fitting
    // its rectangle whatever the desktop's font dpi.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    font.setItalic(italic);
    if (face == Face::CopperplateGothicLight) {
        font.setWeight(QFont::Light);
        font.setCapitalization(QFont::SmallCaps);
    } else {
        font.setWeight(weight);
    }
    return font;
}

QFont defaultFont() { return gameFont(Face::MsSansSerif, 8.25); }

}  // namespace battenley::ui

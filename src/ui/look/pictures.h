// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures, painted by its own code.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace battenley::ui {

QPixmap splashPicture();  // 457 x 333: the maker's logo, translucent grey-green on dark green
QPixmap titlePicture();   // 49 x 92: a cricket bat against a set of stumps, on white
QPixmap logoPicture();    // 100 x 75: the splash logo on its ground, reduced
QIcon windowIcon();       // 32 x 32, shared by every window
// The same icon at 32 x 32 alone, for a window that must be up quickly: one
// size to paint and to hand to the window system instead of seven.
QIcon quickWindowIcon();

// The splash is painted while the game is built (battenley_paint_splash), so
// that showing it needs no fonts: splashPicture() gives that copy, and
// paintSplash() paints it afresh, with the game's fonts loaded.
QImage paintSplash();

}  // namespace battenley::ui

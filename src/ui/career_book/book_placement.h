// SPDX-License-Identifier: GPL-3.0-or-later
// Where the Career Book opens when the player has not yet put it anywhere:
// beside the game's windows where the screen has room, so both can be used
// at once; where there is no room, at the size it wants wherever it covers
// least of them.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace battenley::ui::career_book {

// `screen` is the screen's free area, `game` the game's windows on it,
// `preferred` the book's size when there is room for it and `minimum` the
// least it can be and still be used.
QRect placeBeside(const QRect& screen, const QList<QRect>& game, QSize preferred, QSize minimum);

}  // namespace battenley::ui::career_book

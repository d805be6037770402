// SPDX-License-Identifier: GPL-3.0-or-later
// Where the Career Book opens when the player has not yet put it anywhere:
// beside the game's windows where the screen has room, so both can be used
// at once; where there is no room, at the size it wants wherever it covers
// least of them.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace battenley::ui::career_book {

// `screen` is the screen's free area, `game` the game's windows on it,
// `preferred` the book's size when there is room for it and `minimum` the
// least it can be and still be used.
QRect placeBeside(const QRect& screen, const QList<QRect>& game, QSize preferred, QSize minimum);

// The size the book opens at where the screen has room for it: beside the
// statistics screen on a 1366 x 768 laptop.
constexpr QSize kBookPreferredSize(780, 700);
// Where the book keeps its place between runs, in the game's settings.
inline constexpr char kBookGeometryKey[] = "CareerBook/geometry";

// Whether the player has left the book somewhere the game keeps.
bool bookPlaceKept();

// Where the game's window moves so that the book, opened after it, fits
// beside it: the two side by side, centred together across the screen.
// None when the book fits already, or when even at its least size it
// would not fit beside the game's window anywhere (moving it gains nothing).
std::optional<QPoint> roomForBook(const QRect& screen, const QRect& game, QSize preferred,
                                  QSize minimum);

}  // namespace battenley::ui::career_book

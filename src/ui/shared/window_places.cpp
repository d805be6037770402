// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shared/window_places.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "ui/shared/game_settings.h"

namespace battenley::ui {
namespace {

// The statistics screen's frame as the first copy would have it.
const QString kGameWindowKey = QStringLiteral("Windows/statistics");

// Builds a rectangle of `frame` size whose centre is moved onto `centre`, so an even-sized frame
// may sit one pixel off true centre, as QRect's centre rounds down.
QRect centredIn(QSize frame, QPoint centre)
{
    QRect placed(QPoint(), frame);
    placed.moveCenter(centre);
    return placed;
}

}  // namespace

// The first screen in Qt's list whose free area holds the frame's centre wins, so a frame
// straddling two screens belongs to the one under its centre.
std::optional<QRect> freeAreaUnder(const QRect& frame)
{
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(frame.center()))
            return screen->availableGeometry();
    return std::nullopt;
}

// Each axis is clamped: with area left 0, width 1920 and a 400-wide frame at left 1700, min(1700,
// 1919 - 400 + 1) gives 1520. A frame wider than the area gets a negative bound, which max lifts
// to the area's left.
QRect keptWithin(QRect frame, const QRect& area)
{
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
    return frame;
}

// A negative copy counts as 0. The setting holds the first copy's frame, so this copy's offset is
// added here and taken off again in keep(). A missing, unconvertible or invalid setting leaves no
// place.
WindowPlaces::WindowPlaces(int copy) : copy_(std::max(copy, 0))
{
    if (const QVariant kept = gameSettings().value(kGameWindowKey); kept.canConvert<QRect>()) {
        if (const QRect frame = kept.toRect(); frame.isValid())
            gameWindow_ = frame.translated(copyOffset());
    }
}

std::optional<QRect> WindowPlaces::gameWindow() const
{
    // A place on a screen that has since gone (or shrunk) is not used.
    if (gameWindow_ && freeAreaUnder(*gameWindow_))
        return gameWindow_;
    return std::nullopt;
}

QPoint WindowPlaces::firstPlace(ScreenId window, QSize frame) const
{
    QRect placed;
    QRect area;
    if (const std::optional<QRect> game = gameWindow()) {
        // gameWindow() returns a place only when freeAreaUnder finds a screen for it, so this
        // holds a value. Its frame already carries this copy's offset from the constructor.
        area = *freeAreaUnder(*game);
        placed = window == ScreenId::Statistics ? QRect(game->topLeft(), frame)
                                                : centredIn(frame, game->center());
    } else {
        const QScreen* display = QGuiApplication::primaryScreen();
        if (!display)
            return copyOffset();
        area = display->availableGeometry();
        placed = centredIn(frame, area.center()).translated(copyOffset());
    }
    return keptWithin(placed, area).topLeft();
}

void WindowPlaces::moved(ScreenId window, const QRect& frame)
{
    // Only the statistics screen's frame is kept, and a frame equal to the kept one sets no flag,
    // so keep() then writes nothing.
    if (window != ScreenId::Statistics || gameWindow_ == frame)
        return;
    gameWindow_ = frame;
    changed_ = true;
}

std::optional<QPoint> WindowPlaces::boxCentre() const
{
    if (const std::optional<QRect> game = gameWindow())
        return game->center();
    return std::nullopt;
}

void WindowPlaces::keep()
{
    if (!changed_ || !gameWindow_)
        return;
    changed_ = false;
    // Copy 1 with its frame at (132,132) stores (100,100), the first copy's place. Clearing the
    // flag first means a second call writes nothing until the next move.
    gameSettings().setValue(kGameWindowKey, gameWindow_->translated(-copyOffset()));
}

}  // namespace battenley::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's windows open. The statistics screen is the game's
// window: once the player has moved it, it comes back there (in later runs
// too), and every other window opens centred over it; before that every
// window opens centred on the screen. A second running copy of the game
// opens all of its windows a step down and right of the first's.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

#include "ui/shared/screen_host.h"

namespace battenley::ui {

// The game's copies, one step apart: about a title bar's height.
constexpr int kCopyStep = 32;

class WindowPlaces {
public:
    // `copy` is this running copy's number among those running (0: the
    // first); the kept place is read from the game's settings.
    explicit WindowPlaces(int copy = 0);

    // The top-left corner of the frame of a window of `frame` size shown
    // for the first time.
    QPoint firstPlace(ScreenId window, QSize frame) const;

    // A shown screen's frame moved (by the player or the window manager).
    void moved(ScreenId window, const QRect& frame);

    // Where a box opens: centred over the game's window once the player has
    // moved it; none: where Qt puts it.
    std::optional<QPoint> boxCentre() const;

    // The game's window where the player put it, if they have and it is
    // still on a screen.
    std::optional<QRect> gameWindow() const;

    // Writes the game's window's place to the settings, if it changed.
    void keep();

    QPoint copyOffset() const { return {copy_ * kCopyStep, copy_ * kCopyStep}; }

private:
    int copy_;
    std::optional<QRect> gameWindow_;
    bool changed_ = false;
};

// The screen's free area a window at `frame` is on: the screen holding its
// centre, or none when it is off every screen.
std::optional<QRect> freeAreaUnder(const QRect& frame);

// `frame` moved as little as needed to lie within `area` (its top-left
// corner inside when it is larger).
QRect keptWithin(QRect frame, const QRect& area);

}  // namespace battenley::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// The splash's design: the maker's picture, and the timer that moves the
// game on to the title.
// Each control has a handle below, in the design's order, named for its
// role; the handle keeps the identifier it was drawn under.
#pragma once

#include <QLabel>
#include <QTimer>

#include "ui/layout/design.h"

namespace battenley::ui::splash_design {

BATTENLEY_CONTROL(QLabel, makerLogo, "Image1");
BATTENLEY_CONTROL(QTimer, splashTimer, "Timer1");

// The window and its controls.
extern const WindowDesign window;

}  // namespace battenley::ui::splash_design

// SPDX-License-Identifier: GPL-3.0-or-later
// The bat store's design.
// Each control has a handle below, in the design's order, named for its
// role; the handle keeps the identifier it was drawn under.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "ui/layout/design.h"

namespace battenley::ui::bat_store_design {

BATTENLEY_CONTROL(QLabel, priceLabel, "Label4");
BATTENLEY_CONTROL(QPushButton, buy, "Command1");
BATTENLEY_CONTROL(QPushButton, exitStore, "Command2");

// The window and its controls.
extern const WindowDesign window;

}  // namespace battenley::ui::bat_store_design

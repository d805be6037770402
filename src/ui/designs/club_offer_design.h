// SPDX-License-Identifier: GPL-3.0-or-later
// The club offer's design.
// Each control has a handle below, in the design's order, named for its
// role; the handle keeps the identifier it was drawn under.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "ui/layout/design.h"

namespace battenley::ui::club_offer_design {

BATTENLEY_CONTROL(QLabel, offerLabel, "Label1");
BATTENLEY_CONTROL(QLabel, clubLabel, "Label2");
BATTENLEY_CONTROL(QPushButton, acceptClub, "Command1");
BATTENLEY_CONTROL(QLabel, salaryLabel, "Label3");

// The window and its controls.
extern const WindowDesign window;

}  // namespace battenley::ui::club_offer_design

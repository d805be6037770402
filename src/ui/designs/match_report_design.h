// SPDX-License-Identifier: GPL-3.0-or-later
// The match report's design: the score, the catches and the skill news of a
// match.
// Each control has a handle below, in the design's order, named for its
// role; the handle keeps the identifier it was drawn under.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/layout/design.h"

namespace battenley::ui::match_report_design {

BATTENLEY_CONTROL(QLabel, scoreLabel, "Label1");
BATTENLEY_CONTROL(QPushButton, backToStatistics, "Command1");
BATTENLEY_CONTROL(QLineEdit, scoreBox, "Text1");
BATTENLEY_CONTROL(QLabel, catchesLabel, "Label2");
BATTENLEY_CONTROL(QLineEdit, catchesBox, "Text2");
BATTENLEY_CONTROL(QLabel, reportHeading, "Label4");
BATTENLEY_CONTROL(QLabel, messageLabel, "Label3");

// The window and its controls.
extern const WindowDesign window;

}  // namespace battenley::ui::match_report_design

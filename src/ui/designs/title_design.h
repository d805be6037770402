// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen's design.
// Each control has a handle below, in the design's order, named for its
// role; the handle keeps the identifier it was drawn under.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "ui/layout/design.h"

namespace battenley::ui::title_design {

BATTENLEY_CONTROL(QPushButton, proceed, "Command1");
BATTENLEY_CONTROL(QLabel, gameTitleLabel, "Label1");
BATTENLEY_CONTROL(QLabel, versionLabel, "Label2");
BATTENLEY_CONTROL(QLabel, webAddressLabel, "Label3");
BATTENLEY_CONTROL(QLabel, programmerLabel, "Label4");
BATTENLEY_CONTROL(QLabel, presentsLabel, "Label5");
BATTENLEY_CONTROL(QLabel, batPicture, "Picture1");

// The window and its controls.
extern const WindowDesign window;

}  // namespace battenley::ui::title_design

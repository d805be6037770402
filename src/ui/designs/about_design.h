// SPDX-License-Identifier: GPL-3.0-or-later
// The About screen's design: title, credits and the maker's addresses.
// Each control has a handle below, in the design's order, named for its
// role; the handle keeps the identifier it was drawn under.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "ui/layout/design.h"

namespace battenley::ui::about_design {

BATTENLEY_CONTROL(QWidget, mailLine, "Line1");
BATTENLEY_CONTROL(QLabel, batPicture, "Picture1");
BATTENLEY_CONTROL(QLabel, titleLabel, "lblTitle");
BATTENLEY_CONTROL(QLabel, programmerLabel, "lblDescription");
BATTENLEY_CONTROL(QLabel, helperLabel, "Label1");
BATTENLEY_CONTROL(QLabel, mailLabel, "Label3");
BATTENLEY_CONTROL(QPushButton, closeAbout, "cmdOK");
BATTENLEY_CONTROL(QPushButton, systemInformation, "cmdSysInfo");
BATTENLEY_CONTROL(QWidget, panelEdgeLine, "Line2");
BATTENLEY_CONTROL(QFrame, makerPanel, "Frame1");
BATTENLEY_CONTROL(QLabel, makerLogo, "Image1");
BATTENLEY_CONTROL(QLabel, makerLabel, "Label2");
BATTENLEY_CONTROL(QLabel, updatesLabel, "Label6");

// The window and its controls.
extern const WindowDesign window;

}  // namespace battenley::ui::about_design

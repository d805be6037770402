// SPDX-License-Identifier: GPL-3.0-or-later
// The details screen's design: the player's name, city, state and country.
// Each control has a handle below, in the design's order, named for its
// role; the handle keeps the identifier it was drawn under.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/layout/design.h"

namespace battenley::ui::details_design {

BATTENLEY_CONTROL(QLabel, detailsHeading, "Label5");
BATTENLEY_CONTROL(QLabel, nameLabel, "Label1");
BATTENLEY_CONTROL(QLabel, cityLabel, "Label3");
BATTENLEY_CONTROL(QLabel, stateLabel, "Label2");
BATTENLEY_CONTROL(QLabel, countryLabel, "Label4");
BATTENLEY_CONTROL(QLineEdit, nameBox, "Text1");
BATTENLEY_CONTROL(QLineEdit, cityBox, "Text4");
BATTENLEY_CONTROL(QLineEdit, stateBox, "Text3");
BATTENLEY_CONTROL(QLineEdit, countryBox, "Text5");
BATTENLEY_CONTROL(QPushButton, confirmDetails, "Command1");

// The window and its controls.
extern const WindowDesign window;

}  // namespace battenley::ui::details_design

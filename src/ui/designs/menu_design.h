// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's design.
// Each control has a handle below, in the design's order, named for its
// role; the handle keeps the identifier it was drawn under.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "ui/layout/design.h"

namespace battenley::ui::menu_design {

BATTENLEY_CONTROL(QPushButton, newGame, "cmNew");
BATTENLEY_CONTROL(QPushButton, loadGame, "cmLoad");
BATTENLEY_CONTROL(QPushButton, exitGame, "cmExit");
BATTENLEY_CONTROL(QLabel, gameHeading, "Label14");
BATTENLEY_CONTROL(QPushButton, openCareerBook, "cmBook");
BATTENLEY_CONTROL(QPushButton, continueCareer, "cmContinue");

// The window and its controls.
extern const WindowDesign window;

}  // namespace battenley::ui::menu_design

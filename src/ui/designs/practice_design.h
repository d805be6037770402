// SPDX-License-Identifier: GPL-3.0-or-later
// The practice screen's design: three options bought with the balance.
// Each control has a handle below, in the design's order, named for its
// role; the handle keeps the identifier it was drawn under.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include "ui/layout/design.h"

namespace battenley::ui::practice_design {

BATTENLEY_CONTROL(QLabel, practiceHeading, "Label4");
BATTENLEY_CONTROL(QRadioButton, netsOption, "Option1");
BATTENLEY_CONTROL(QRadioButton, exerciseOption, "Option3");
BATTENLEY_CONTROL(QRadioButton, medicalOption, "Option2");
BATTENLEY_CONTROL(QPushButton, takePractice, "Command1");
BATTENLEY_CONTROL(QPushButton, exitPractice, "Command2");

// The options in the order of the practice table: nets, medical
// enhancements, physical exercise.
inline constexpr std::array<Control<QRadioButton>, 3> options{netsOption, medicalOption,
                                                              exerciseOption};

// The window and its controls.
extern const WindowDesign window;

}  // namespace battenley::ui::practice_design

// SPDX-License-Identifier: GPL-3.0-or-later
// The introduction's design: story, aims and rules.
// Each control has a handle below, in the design's order, named for its
// role; the handle keeps the identifier it was drawn under.
#pragma once

#include <QPlainTextEdit>
#include <QPushButton>

#include <string_view>

#include "ui/layout/design.h"

namespace battenley::ui::introduction_design {

BATTENLEY_CONTROL(QPushButton, proceed, "Command1");
BATTENLEY_CONTROL(QPlainTextEdit, storyBox, "Text1");

// The window and its controls.
extern const WindowDesign window;

// The story, aims and rules the screen shows, with its own line ends
// (carriage return and line feed) and tabs.
extern const std::string_view kIntroduction;

}  // namespace battenley::ui::introduction_design

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/designs/practice_design.h"

#include "ui/designs/designs.h"

namespace battenley::ui::practice_design {
namespace {

constexpr FontDesign kOptionFont{Face::MsSansSerif, 12};

// The options' captions come from the practice table when the screen opens.
// Top to bottom: nets, physical exercise, medical enhancements. They stand
// four pixels further left than drawn, so that the longest caption ends
// inside the window.
// The rows keep the layout of the table they were drawn from.
// clang-format off
const ControlDesign kControls[] = {
    {.control = practiceHeading, .kind = Kind::Label, .text = {"Practice"},
     .left = 360, .top = 360, .width = 3255, .height = 735, .font = kHeadingFont, .tab = 5,
     .style = Centred},
    {.control = netsOption, .kind = Kind::Option,
     .left = 60, .top = 1440, .width = 2535, .height = 255, .font = kOptionFont, .tab = 0},
    {.control = exerciseOption, .kind = Kind::Option,
     .left = 60, .top = 2280, .width = 2775, .height = 255, .font = kOptionFont, .tab = 2},
    {.control = medicalOption, .kind = Kind::Option,
     .left = 60, .top = 3120, .width = 3975, .height = 495, .font = kOptionFont, .tab = 1},
    {.control = takePractice, .kind = Kind::Button, .text = {"&O K"},
     .left = 480, .top = 3840, .width = 1215, .height = 495, .tab = 3},
    {.control = exitPractice, .kind = Kind::Button, .text = {"E&xit Practice"},
     .left = 2160, .top = 3840, .width = 1215, .height = 495, .tab = 4},
};
// clang-format on

}  // namespace

const WindowDesign window{.role = "PracticeScreen",
                          .name = "frmPrac",
                          .caption = "Practice",
                          .width = 4020,
                          .height = 4680,
                          .background = qRgb(255, 192, 255),
                          .frame = Frame::Fixed,
                          .controls = kControls};

}  // namespace battenley::ui::practice_design

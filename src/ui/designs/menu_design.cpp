// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/designs/menu_design.h"

#include "ui/designs/designs.h"

namespace battenley::ui::menu_design {
namespace {

// The rows keep the layout of the table they were drawn from.
// clang-format off
const ControlDesign kControls[] = {
    {.control = newGame, .kind = Kind::Button, .text = {"New Game"},
     .left = 1193, .top = 1575, .width = 975, .height = 495, .tab = 0},
    {.control = loadGame, .kind = Kind::Button, .text = {"Load Game"},
     .left = 1193, .top = 2700, .width = 975, .height = 495, .tab = 1},
    {.control = exitGame, .kind = Kind::Button, .text = {"Exit Game"},
     .left = 1193, .top = 3780, .width = 975, .height = 495, .tab = 2},
    {.control = gameHeading, .kind = Kind::Label, .text = {"Battenley"},
     .left = 413, .top = 600, .width = 2535, .height = 735,
     .font = kHeadingFont, .tab = 3, .style = Centred},
    // A little wider than the three above, centred under them: its text
    // needs the room at the buttons' font.
    {.control = openCareerBook, .kind = Kind::Button, .text = {"Career &Book"},
     .left = 1148, .top = 4860, .width = 1065, .height = 495, .tab = 4},
    // A row further down, as wide as the book's.
    {.control = continueCareer, .kind = Kind::Button, .text = {"&Continue"},
     .left = 1148, .top = 5940, .width = 1065, .height = 495, .tab = 5},
};
// clang-format on

}  // namespace

const WindowDesign window{.role = "MenuScreen",
                          .name = "frmmenu",
                          .caption = "Battenley",
                          .width = 3360,
                          // Grown by a row below "Exit Game" for the Career
                          // Book, and another for Continue.
                          .height = 7050,
                          .background = kLightYellow,
                          .frame = Frame::Resizable,
                          .controls = kControls};

}  // namespace battenley::ui::menu_design

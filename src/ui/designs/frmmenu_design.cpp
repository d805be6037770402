/*
 * Lays out the main menu: a centred heading above three stacked buttons for a new game, loading a
 * game and leaving.
 */
#include "ui/designs/designs.h"

namespace battenley::ui {
namespace {

// The buttons share left 1193 and width 975, so their centre is 1680.5, the same as the heading's,
// which is 413 plus half of 2535. Their tops step down by 1125 and then 1080.
const ControlDesign kControls[] = {
    {.name = "cmNew", .kind = Kind::Button, .text = {"New Game"},
     .left = 1193, .top = 1575, .width = 975, .height = 495, .tab = 0},
    {.name = "cmLoad", .kind = Kind::Button, .text = {"Load Game"},
     .left = 1193, .top = 2700, .width = 975, .height = 495, .tab = 1},
    {.name = "cmExit", .kind = Kind::Button, .text = {"Exit Game"},
     .left = 1193, .top = 3780, .width = 975, .height = 495, .tab = 2},
    {.name = "Label14", .kind = Kind::Label, .text = {"Battenley"},
     .left = 413, .top = 600, .width = 2535, .height = 735,
     .font = kHeadingFont, .tab = 3, .style = Centred},
};

}  // namespace

// Of the windows in this document, only this one has a resizable frame. The values fill
// WindowDesign's members positionally, in declaration order.
const WindowDesign kFrmmenuDesign{"frmmenu", "Battenley", 3360, 4890, kLightYellow, Frame::Resizable,
                                  kControls};

}  // namespace battenley::ui

/*
 * Lays out the bat store window: a large centred price label above Buy and Exit buttons, each
 * control identified by a name string.
 */
#include "ui/designs/designs.h"

namespace battenley::ui {
namespace {

// Designated initialisers must follow ControlDesign's member order; members left out keep their
// defaults.
const ControlDesign kControls[] = {
    {.name = "Label4", .kind = Kind::Label, .text = {"Your New Bat Costs Rs. 4000"},
     .left = 0, .top = 360, .width = 4695, .height = 1335, .font = {Face::TimesNewRoman, 21.75},
     .tab = 2, .style = Centred | Wraps},
    {.name = "Command1", .kind = Kind::Button, .text = {"&Buy"},
     .left = 600, .top = 1680, .width = 1575, .height = 615, .tab = 1},
    {.name = "Command2", .kind = Kind::Button, .text = {"E&xit"},
     .left = 2520, .top = 1680, .width = 1575, .height = 615, .tab = 0},
};

}  // namespace

// A positional initialiser, so each value fills WindowDesign's members in the order they are
// declared; reordering those members would silently move these values.
const WindowDesign kFrmBatDesign{"frmBat", "Bat Store", 4515, 2700, qRgb(224, 224, 224), Frame::Fixed,
                                 kControls};

}  // namespace battenley::ui

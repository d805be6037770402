/*
 * Lays out the player-details window: a heading, four label and text-box rows for name, city,
 * state and country, and an OK button. Each label is tied to the box it describes by that box's
 * name string.
 */
#include "ui/designs/designs.h"

namespace battenley::ui {
namespace {

// At 9.75 points, which is 13 pixels at 96 dots per inch, this font is used by every field label.
constexpr FontDesign kLabelFont{Face::MsSansSerif, 9.75};

// The .names strings pair each label with its box by control name, so renaming a box means
// changing the label's string too. The box identifiers do not follow row order: City is Text4 and
// Country is Text5. The boxes take tabs 0 to 3, then OK takes 4.
const ControlDesign kControls[] = {
    {.name = "Label5", .kind = Kind::Label, .text = {"Fill In Player  Details"},
     .left = 0, .top = 120, .width = 5175, .height = 975,
     .font = kHeadingFont, .tab = 9, .style = Centred | Opaque | Wraps, .foreground = qRgb(0, 0, 0)},
    {.name = "Label1", .kind = Kind::Label, .text = {"Name :"},
     .left = 840, .top = 1200, .width = 1575, .height = 375,
     .font = kLabelFont, .tab = 5, .style = Opaque, .names = "Text1"},
    {.name = "Label3", .kind = Kind::Label, .text = {"City:"},
     .left = 840, .top = 1680, .width = 1575, .height = 375,
     .font = kLabelFont, .tab = 7, .style = Opaque, .names = "Text4"},
    {.name = "Label2", .kind = Kind::Label, .text = {"State :"},
     .left = 840, .top = 2160, .width = 1575, .height = 375,
     .font = kLabelFont, .tab = 6, .style = Opaque, .names = "Text3"},
    {.name = "Label4", .kind = Kind::Label, .text = {"Country :"},
     .left = 840, .top = 2640, .width = 1575, .height = 375,
     .font = kLabelFont, .tab = 8, .style = Opaque, .names = "Text5"},
    {.name = "Text1", .kind = Kind::TextBox,
     .left = 1680, .top = 1200, .width = 2175, .height = 285, .tab = 0},
    {.name = "Text4", .kind = Kind::TextBox,
     .left = 1680, .top = 1680, .width = 2175, .height = 285, .tab = 1},
    {.name = "Text3", .kind = Kind::TextBox,
     .left = 1680, .top = 2160, .width = 2175, .height = 285, .tab = 2},
    {.name = "Text5", .kind = Kind::TextBox,
     .left = 1680, .top = 2640, .width = 2175, .height = 285, .tab = 3},
    {.name = "Command1", .kind = Kind::Button, .text = {"&O K"},
     .left = 1680, .top = 3240, .width = 1575, .height = 495, .tab = 4},
};

}  // namespace

// Positional values fill WindowDesign's members in declaration order: 5235 by 4005 twips, light
// blue, fixed frame.
const WindowDesign kFrmstartDesign{"frmstart", "Fill In Your Details", 5235, 4005, kLightBlue,
                                   Frame::Fixed, kControls};

}  // namespace battenley::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/designs/details_design.h"

#include "ui/designs/designs.h"

namespace battenley::ui::details_design {
namespace {

// MS Sans Serif at 9.75 points, which is 13 pixels at 96 dots per inch, shared by the four field
// labels. Each of these labels points through .names at the handle of the box beside it, so label
// and box are paired by handle rather than by an identifier string. The rows sit 480 twips apart,
// from top 1200 down to 2640.
constexpr FontDesign kLabelFont{Face::MsSansSerif, 9.75};

// The rows keep the layout of the table they were drawn from.
// clang-format off
const ControlDesign kControls[] = {
    {.control = detailsHeading, .kind = Kind::Label, .text = {"Fill In Player  Details"},
     .left = 0, .top = 120, .width = 5175, .height = 975,
     .font = kHeadingFont, .tab = 9, .style = Centred | Opaque | Wraps, .foreground = qRgb(0, 0, 0)},
    {.control = nameLabel, .kind = Kind::Label, .text = {"Name :"},
     .left = 840, .top = 1200, .width = 1575, .height = 375,
     .font = kLabelFont, .tab = 5, .style = Opaque, .names = &nameBox},
    {.control = cityLabel, .kind = Kind::Label, .text = {"City:"},
     .left = 840, .top = 1680, .width = 1575, .height = 375,
     .font = kLabelFont, .tab = 7, .style = Opaque, .names = &cityBox},
    {.control = stateLabel, .kind = Kind::Label, .text = {"State :"},
     .left = 840, .top = 2160, .width = 1575, .height = 375,
     .font = kLabelFont, .tab = 6, .style = Opaque, .names = &stateBox},
    {.control = countryLabel, .kind = Kind::Label, .text = {"Country :"},
     .left = 840, .top = 2640, .width = 1575, .height = 375,
     .font = kLabelFont, .tab = 8, .style = Opaque, .names = &countryBox},
    {.control = nameBox, .kind = Kind::TextBox,
     .left = 1680, .top = 1200, .width = 2175, .height = 285, .tab = 0},
    {.control = cityBox, .kind = Kind::TextBox,
     .left = 1680, .top = 1680, .width = 2175, .height = 285, .tab = 1},
    {.control = stateBox, .kind = Kind::TextBox,
     .left = 1680, .top = 2160, .width = 2175, .height = 285, .tab = 2},
    {.control = countryBox, .kind = Kind::TextBox,
     .left = 1680, .top = 2640, .width = 2175, .height = 285, .tab = 3},
    {.control = confirmDetails, .kind = Kind::Button, .text = {"&O K"},
     .left = 1680, .top = 3240, .width = 1575, .height = 495, .tab = 4},
};
// clang-format on

}  // namespace

// A fixed, light blue window 5235 by 4005 twips. The tab numbers put the four boxes first, 0 to 3,
// then OK at 4, the labels at 5 to 8 and the heading at 9. The heading's width of 5175 spans all
// but 60 twips of the window's width.
const WindowDesign window{.role = "DetailsScreen",
                          .name = "frmstart",
                          .caption = "Fill In Your Details",
                          .width = 5235,
                          .height = 4005,
                          .background = kLightBlue,
                          .frame = Frame::Fixed,
                          .controls = kControls};

}  // namespace battenley::ui::details_design

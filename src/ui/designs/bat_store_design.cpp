// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/designs/bat_store_design.h"

#include "ui/designs/designs.h"

namespace battenley::ui::bat_store_design {
namespace {

// The rows keep the layout of the table they were drawn from.
// clang-format off
const ControlDesign kControls[] = {
    {.control = priceLabel, .kind = Kind::Label, .text = {"Your New Bat Costs Rs. 4000"},
     .left = 0, .top = 360, .width = 4695, .height = 1335, .font = {Face::TimesNewRoman, 21.75},
     .tab = 2, .style = Centred | Wraps},
    {.control = buy, .kind = Kind::Button, .text = {"&Buy"},
     .left = 600, .top = 1680, .width = 1575, .height = 615, .tab = 1},
    {.control = exitStore, .kind = Kind::Button, .text = {"E&xit"},
     .left = 2520, .top = 1680, .width = 1575, .height = 615, .tab = 0},
};
// clang-format on

}  // namespace

// The store window is 4515 by 2700 twips, with a fixed frame on light grey (224, 224, 224). Role
// names the screen and name keeps the identifier it was drawn under. The two buttons share top
// 1680 and width 1575: Buy spans 600 to 2175 and Exit spans 2520 to 4095, leaving 345 twips
// between them. Exit has tab 0, Buy 1 and the price label 2.
const WindowDesign window{.role = "BatStoreScreen",
                          .name = "frmBat",
                          .caption = "Bat Store",
                          .width = 4515,
                          .height = 2700,
                          .background = qRgb(224, 224, 224),
                          .frame = Frame::Fixed,
                          .controls = kControls};

}  // namespace battenley::ui::bat_store_design

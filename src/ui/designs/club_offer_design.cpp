// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/designs/club_offer_design.h"

#include "ui/designs/designs.h"

namespace battenley::ui::club_offer_design {
namespace {

constexpr FontDesign kOfferFont{Face::TimesNewRoman, 15.75};

// The club label shows the drawn club; the screen writes it when it opens.
// The longest club names need the window's whole width and two lines, so the
// salary stands a little lower.
// The rows keep the layout of the table they were drawn from.
// clang-format off
const ControlDesign kControls[] = {
    {.control = offerLabel, .kind = Kind::Label,
     .text = {"You Have Been Offered A Position In The"},
     .left = 0, .top = 480, .width = 4095, .height = 735,
     .font = kOfferFont, .tab = 0, .style = Centred | Opaque | Wraps, .foreground = kDarkRed},
    {.control = clubLabel, .kind = Kind::Label,
     .left = 0, .top = 1320, .width = 4005, .height = 750,
     .font = kOfferFont, .tab = 1, .style = Centred | Opaque | Wraps, .foreground = kDarkRed},
    {.control = acceptClub, .kind = Kind::Button, .text = {"A&ccept"},
     .left = 1320, .top = 2760, .width = 1335, .height = 615, .tab = 2},
    {.control = salaryLabel, .kind = Kind::Label, .text = {"Salary : Rs 1500"},
     .left = 840, .top = 2100, .width = 2175, .height = 495,
     .font = {Face::Arial, 12.75}, .tab = 3, .style = Centred | Opaque, .foreground = kDarkRed},
};
// clang-format on

}  // namespace

const WindowDesign window{.role = "ClubOfferScreen",
                          .name = "frmClub",
                          .caption = "Club Selection",
                          .width = 4005,
                          .height = 3765,
                          .background = qRgb(255, 192, 128),
                          .frame = Frame::Fixed,
                          .controls = kControls};

}  // namespace battenley::ui::club_offer_design

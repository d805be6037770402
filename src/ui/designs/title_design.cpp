// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/designs/title_design.h"

#include "ui/designs/designs.h"
#include "ui/look/maker.h"
#include "ui/look/pictures.h"

namespace battenley::ui::title_design {
namespace {

// The rows keep the layout of the table they were drawn from.
// clang-format off
const ControlDesign kControls[] = {
    {.control = proceed, .kind = Kind::Button, .text = {"&Proceed"},
     .left = 1320, .top = 5400, .width = 1455, .height = 495, .tab = 0},
    // Deep enough for the stand-in face's descenders.
    {.control = gameTitleLabel, .kind = Kind::Label, .text = {"Battenley"},
     .left = 120, .top = 840, .width = 3615, .height = 1155,
     .font = {Face::MonotypeCorsiva, 48, QFont::Normal, true}, .tab = 1, .style = Centred,
     .foreground = kRed},
    {.control = versionLabel, .kind = Kind::Label, .text = {"Version 1.3 "},
     .left = 1320, .top = 1920, .width = 1695, .height = 375,
     .font = {Face::ComicSansMs, 14.25}, .tab = 2, .style = Centred, .foreground = kWine},
    {.control = webAddressLabel, .kind = Kind::Label, .text = {"Visit ", kMakerWebAddress},
     .left = 240, .top = 4800, .width = 3615, .height = 375,
     .font = {Face::TimesNewRoman, 12, QFont::Bold}, .tab = 3, .style = Centred,
     .foreground = kDarkGreen},
    // The credit is wider than the window at this size: two lines, between
    // the picture and the address.
    {.control = programmerLabel, .kind = Kind::Label, .text = {"Programmed By  : Tolvar Morvane"},
     .left = 120, .top = 3990, .width = 3855, .height = 750,
     .font = {Face::Arial, 15.75}, .tab = 4, .style = Centred | Wraps, .foreground = kWine},
    // Across the whole window, which it only just fits.
    {.control = presentsLabel, .kind = Kind::Label, .text = {"Morvane Dozuzider Presents"},
     .left = 0, .top = 480, .width = 4125, .height = 375,
     .font = {Face::Arial, 15.75}, .tab = 5, .style = Centred, .foreground = kDarkGreen},
    {.control = batPicture, .kind = Kind::Picture,
     .left = 1680, .top = 2520, .width = 795, .height = 1440, .tab = 6, .style = Sunken,
     .picture = titlePicture},
};
// clang-format on

}  // namespace

const WindowDesign window{.role = "TitleScreen",
                          .name = "frmTitle",
                          .caption = "Battenley 1.3 : Programmed By : Tolvar ",
                          .width = 4125,
                          .height = 6195,
                          .background = kWhite,
                          .frame = Frame::Fixed,
                          .controls = kControls};

}  // namespace battenley::ui::title_design

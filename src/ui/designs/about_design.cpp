// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/designs/about_design.h"

#include "ui/designs/designs.h"
#include "ui/look/maker.h"
#include "ui/look/pictures.h"

namespace battenley::ui::about_design {
namespace {

constexpr FontDesign kCreditFont{Face::MsSansSerif, 12};

// The mail line comes first so that the mail label and the panel cover it.
// The three credit lines stand under the title, 120 twips left of where they
// were drawn, so that the panel leaves the whole of them readable. The title
// is a little deeper, for the stand-in face's descenders.
// The rows keep the layout of the table they were drawn from.
// clang-format off
const ControlDesign kControls[] = {
    {.control = mailLine, .kind = Kind::Line, .left = 0, .top = 2805, .width = 5880,
     .foreground = kWhite, .thickness = 2},
    {.control = batPicture, .kind = Kind::Picture,
     .left = 120, .top = 720, .width = 795, .height = 1440, .tab = 2, .style = Sunken,
     .picture = titlePicture},
    {.control = titleLabel, .kind = Kind::Label, .text = {"Battenley 1.3"},
     .left = 960, .top = 720, .width = 4095, .height = 540,
     .font = {Face::MonotypeCorsiva, 21.75, QFont::Normal, true}, .foreground = kRed},
    {.control = programmerLabel, .kind = Kind::Label, .text = {"Programmed By : Tolvar Morvane"},
     .left = 960, .top = 1320, .width = 4095, .height = 450, .font = kCreditFont,
     .foreground = kDarkGreen},
    {.control = helperLabel, .kind = Kind::Label, .text = {"Valuable Help :   Edrin Morvane"},
     .left = 960, .top = 1920, .width = 3420, .height = 255, .font = kCreditFont,
     .foreground = kDarkGreen},
    {.control = mailLabel, .kind = Kind::Label, .text = {"Mail Us At : ", kMakerMailAddress},
     .left = 960, .top = 2520, .width = 4215, .height = 735, .font = kCreditFont,
     .style = Wraps | OnHighlightText, .foreground = kDarkGreen},
    {.control = closeAbout, .kind = Kind::Button, .text = {"OK"},
     .left = 840, .top = 3480, .width = 1467, .height = 345, .tab = 0,
     .style = DefaultButton | CancelButton},
    {.control = systemInformation, .kind = Kind::Button, .text = {"&System Info..."},
     .left = 2760, .top = 3480, .width = 1452, .height = 345, .tab = 1},
    {.control = panelEdgeLine, .kind = Kind::Line, .left = 4560, .top = 0, .height = 4320},
    {.control = makerPanel, .kind = Kind::Panel,
     .left = 4560, .top = 0, .width = 3375, .height = 4335, .background = kDarkGreen},
    {.control = makerLogo, .kind = Kind::Picture,
     .left = 840, .top = 360, .width = 1500, .height = 1125, .parent = &makerPanel,
     .picture = logoPicture},
    // Wider than the panel in one line: two lines.
    {.control = makerLabel, .kind = Kind::Label, .text = {"Brought To You By Morvane Dozuzider"},
     .left = 0, .top = 2040, .width = 3375, .height = 555, .font = {Face::TimesNewRoman, 11.25},
     .style = Centred | Wraps, .foreground = kLightYellow, .parent = &makerPanel},
    {.control = updatesLabel, .kind = Kind::Label,
     .text = {"Please Visit ", kMakerWebAddress, " for updates and other releases"},
     .left = 0, .top = 3000, .width = 3255, .height = 735, .font = {Face::MsSansSerif, 9.75},
     .style = Centred | Wraps, .foreground = kLightYellow, .parent = &makerPanel},
};
// clang-format on

}  // namespace

const WindowDesign window{.role = "AboutScreen",
                          .name = "frmAbout",
                          .caption = "About Battenley",
                          .width = 7860,
                          .height = 4305,
                          .background = kWhite,
                          .frame = Frame::Fixed,
                          .controls = kControls};

}  // namespace battenley::ui::about_design

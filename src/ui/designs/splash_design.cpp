// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/designs/splash_design.h"

#include "ui/designs/designs.h"
#include "ui/look/pictures.h"

namespace battenley::ui::splash_design {
namespace {

// The splash: the maker's picture fills the borderless window; the timer
// moves the game on to the title.
// The rows keep the layout of the table they were drawn from.
// clang-format off
const ControlDesign kControls[] = {
    {.control = makerLogo, .kind = Kind::Picture,
     .left = 0, .top = 0, .width = 6855, .height = 4995, .picture = splashPicture},
    {.control = splashTimer, .kind = Kind::Timer},
};
// clang-format on

}  // namespace

const WindowDesign window{.role = "SplashScreen",
                          .name = "frmvideo",
                          .caption = "Morvane Games : Owner - Tolvar Morvane",
                          .width = 6840,
                          .height = 4995,
                          .background = kDarkGreen,
                          .frame = Frame::Borderless,
                          .controls = kControls};

}  // namespace battenley::ui::splash_design

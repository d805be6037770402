// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/about_screen.h"

#include "ui/designs/about_design.h"
#include "ui/shell/game.h"

namespace battenley::ui {

AboutScreen::AboutScreen(Game& game) : Screen(game, about_design::window)
{
    onClick(about_design::closeAbout, &AboutScreen::closeAbout);
    onClick(about_design::systemInformation, &AboutScreen::startSystemInformation);
}

void AboutScreen::startSystemInformation()
{
    if (!game().startSystemInformation())
        tell(game().dialogs(), "System Information Is Unavailable At This Time");
}

void AboutScreen::closeAbout() { game().close<AboutScreen>(); }

void AboutScreen::closeBoxPressed() { closeAbout(); }

}  // namespace battenley::ui

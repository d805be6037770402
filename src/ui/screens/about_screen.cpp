// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/about_screen.h"

#include "ui/designs/about_design.h"

namespace battenley::ui {

AboutScreen::AboutScreen(ScreenHost& host) : Screen(host, kId, kDesign)
{
    // Each button is bound through its handle in the About design, so the two cannot drift apart.
    onClick(about_design::closeAbout, &AboutScreen::closeAbout);
    onClick(about_design::systemInformation, &AboutScreen::startSystemInformation);
}

void AboutScreen::startSystemInformation()
{
    // On a false return the player is told in a dialog; nothing else happens.
    if (!host().startSystemInformation())
        tell(host().dialogs(), "System Information Is Unavailable At This Time");
}

void AboutScreen::closeAbout() { host().closeScreen(ScreenId::About); }

// The close box takes the same path as the Close button.
void AboutScreen::closeBoxPressed() { closeAbout(); }

}  // namespace battenley::ui

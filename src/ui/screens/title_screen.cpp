// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/title_screen.h"

#include "ui/designs/title_design.h"

namespace battenley::ui {

TitleScreen::TitleScreen(ScreenHost& host) : Screen(host, kId, kDesign)
{
    onClick(title_design::proceed, &TitleScreen::proceed);
}

void TitleScreen::proceed() { leaveFor(ScreenId::Introduction); }

// Leaving the start-up chain by its close box ends the game.
void TitleScreen::closeBoxPressed() { host().exitGame(); }

}  // namespace battenley::ui

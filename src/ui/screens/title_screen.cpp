// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/title_screen.h"

#include "ui/designs/title_design.h"
#include "ui/screens/introduction_screen.h"
#include "ui/shell/game.h"

namespace battenley::ui {

TitleScreen::TitleScreen(Game& game) : Screen(game, title_design::window)
{
    onClick(title_design::proceed, &TitleScreen::proceed);
}

void TitleScreen::proceed() { leaveFor<TitleScreen, IntroductionScreen>(); }

// Leaving the start-up chain by its close box ends the game.
void TitleScreen::closeBoxPressed() { game().exitGame(); }

}  // namespace battenley::ui

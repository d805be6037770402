// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/menu_screen.h"

#include "ui/designs/menu_design.h"
#include "ui/screens/details_screen.h"
#include "ui/shell/game.h"
#include "ui/shell/saved_games.h"

namespace battenley::ui {

MenuScreen::MenuScreen(Game& game) : Screen(game, menu_design::window)
{
    onClick(menu_design::newGame, &MenuScreen::newGame);
    onClick(menu_design::loadGame, &MenuScreen::loadSavedGame);
    onClick(menu_design::exitGame, &MenuScreen::exitGame);
}

void MenuScreen::newGame() { leaveFor<MenuScreen, DetailsScreen>(); }

void MenuScreen::loadSavedGame() { loadGame(game()); }

void MenuScreen::exitGame() { game().exitGame(); }

void MenuScreen::closeBoxPressed() { game().exitGame(); }

}  // namespace battenley::ui

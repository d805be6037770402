// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/menu_screen.h"

#include "ui/designs/menu_design.h"

namespace battenley::ui {

MenuScreen::MenuScreen(ScreenHost& host) : Screen(host, ScreenId::Menu, menu_design::window)
{
    onClick(menu_design::newGame, &MenuScreen::newGame);
    onClick(menu_design::loadGame, &MenuScreen::loadSavedGame);
    onClick(menu_design::exitGame, &MenuScreen::exitGame);
    onClick(menu_design::openCareerBook, &MenuScreen::openCareerBook);
}

void MenuScreen::newGame() { leaveFor(ScreenId::Details); }

void MenuScreen::loadSavedGame() { host().loadGame(); }

void MenuScreen::exitGame() { host().exitGame(); }

// Between careers too: the hall of fame, and careers to resume.
void MenuScreen::openCareerBook() { host().showCareerBook(); }

void MenuScreen::closeBoxPressed() { host().exitGame(); }

}  // namespace battenley::ui

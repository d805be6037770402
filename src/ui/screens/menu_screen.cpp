#include "ui/screens/menu_screen.h"

#include "ui/designs/menu_design.h"
#include "ui/screens/details_screen.h"
#include "ui/shell/game.h"
#include "ui/shell/saved_games.h"

namespace battenley::ui {

MenuScreen::MenuScreen(Game& game) : Screen(game, menu_design::window)
{
    bind(cmNew, "cmNew");
    bind(cmLoad, "cmLoad");
    bind(cmExit, "cmExit");
    bind(Label14, "Label14");
    connect(cmNew, &QPushButton::clicked, this, &MenuScreen::cmNew_Click);
    connect(cmLoad, &QPushButton::clicked, this, &MenuScreen::cmLoad_Click);
    connect(cmExit, &QPushButton::clicked, this, &MenuScreen::cmExit_Click);
}

void MenuScreen::cmNew_Click()
{
    game().close<MenuScreen>();
    game().show<DetailsScreen>();
}

void MenuScreen::cmLoad_Click()
{
    loadGame(game());
}

void MenuScreen::cmExit_Click()
{
    game().exitGame();
}

void MenuScreen::closeBoxPressed()
{
    game().exitGame();
}

}  // namespace battenley::ui

/*
 * Runs the older main menu. New closes it and opens the details form (frmstart), Load hands the
 * game to loadGame, and both Exit and the close box end the game.
 */
#include "ui/screens/frmmenu.h"

#include "ui/designs/designs.h"
#include "ui/screens/frmstart.h"
#include "ui/shell/game.h"
#include "ui/shell/saved_games.h"

namespace battenley::ui {

frmmenu::frmmenu(Game& game) : Screen(game, kFrmmenuDesign)
{
    bind(cmNew, "cmNew");
    bind(cmLoad, "cmLoad");
    bind(cmExit, "cmExit");
    bind(Label14, "Label14");
    connect(cmNew, &QPushButton::clicked, this, &frmmenu::cmNew_Click);
    connect(cmLoad, &QPushButton::clicked, this, &frmmenu::cmLoad_Click);
    connect(cmExit, &QPushButton::clicked, this, &frmmenu::cmExit_Click);
}

void frmmenu::cmNew_Click()
{
    game().close<frmmenu>();
    game().show<frmstart>();
}

void frmmenu::cmLoad_Click()
{
    // The menu is neither closed nor hidden here; what follows a load is left to loadGame.
    loadGame(game());
}

void frmmenu::cmExit_Click()
{
    game().exitGame();
}

void frmmenu::closeBoxPressed()
{
    game().exitGame();
}

}  // namespace battenley::ui

/*
 * Shows the title screen of the start-up chain. Its button closes it and opens the introduction
 * (frminfo); its close box ends the game.
 */
#include "ui/screens/frmTitle.h"

#include "ui/designs/designs.h"
#include "ui/screens/frminfo.h"
#include "ui/shell/game.h"

namespace battenley::ui {

frmTitle::frmTitle(Game& game) : Screen(game, kFrmTitleDesign)
{
    bind(Command1, "Command1");
    bind(Label1, "Label1");
    bind(Label2, "Label2");
    bind(Label3, "Label3");
    bind(Label4, "Label4");
    bind(Label5, "Label5");
    bind(Picture1, "Picture1");
    connect(Command1, &QPushButton::clicked, this, &frmTitle::Command1_Click);
}

void frmTitle::Command1_Click()
{
    // Closed rather than hidden, so the title screen is discarded before the next one shows.
    game().close<frmTitle>();
    game().show<frminfo>();
}

// Leaving the start-up chain by its close box ends the game.
void frmTitle::closeBoxPressed()
{
    game().exitGame();
}

}  // namespace battenley::ui

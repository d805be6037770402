#include "ui/screens/title_screen.h"

#include "ui/designs/title_design.h"
#include "ui/screens/introduction_screen.h"
#include "ui/shell/game.h"

namespace battenley::ui {

TitleScreen::TitleScreen(Game& game) : Screen(game, title_design::window)
{
    bind(Command1, "Command1");
    bind(Label1, "Label1");
    bind(Label2, "Label2");
    bind(Label3, "Label3");
    bind(Label4, "Label4");
    bind(Label5, "Label5");
    bind(Picture1, "Picture1");
    connect(Command1, &QPushButton::clicked, this, &TitleScreen::Command1_Click);
}

void TitleScreen::Command1_Click()
{
    game().close<TitleScreen>();
    game().show<IntroductionScreen>();
}

// Leaving the start-up chain by its close box ends the game.
void TitleScreen::closeBoxPressed()
{
    game().exitGame();
}

}  // namespace battenley::ui

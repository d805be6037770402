#include "ui/screens/bat_store_screen.h"

#include "career/spending.h"
#include "ui/designs/bat_store_design.h"

namespace battenley::ui {

BatStoreScreen::BatStoreScreen(Game& game) : SpendingScreen(game, bat_store_design::window)
{
    bind(Label4, "Label4");
    bind(Command1, "Command1");
    bind(Command2, "Command2");
    connect(Command1, &QPushButton::clicked, this, &BatStoreScreen::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &BatStoreScreen::Command2_Click);
    if (!batAffordable(game.screen<StatisticsScreen>().record()))
        Command1->setEnabled(false);
}

// Whatever the bat's state; the next match plays with the new one.
void BatStoreScreen::Command1_Click()
{
    if (StatisticsScreen* data = servedCareer())
        data->change(buyBat);
    game().close<BatStoreScreen>();
}

void BatStoreScreen::Command2_Click()
{
    game().close<BatStoreScreen>();
}

void BatStoreScreen::closeBoxPressed()
{
    Command2_Click();
}

}  // namespace battenley::ui

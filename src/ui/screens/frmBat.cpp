/*
 * Sells a bat on the frmBat screen. Command1 (Buy) applies buyBat to the served career's record
 * and closes the store; Command2 and the close box only close it. Buy is disabled once, in the
 * constructor, when batAffordable rejects the statistics screen's record.
 */
#include "ui/screens/frmBat.h"

#include "career/spending.h"
#include "ui/designs/designs.h"

namespace battenley::ui {

frmBat::frmBat(Game& game) : SpendingScreen(game, kFrmBatDesign)
{
    bind(Label4, "Label4");
    bind(Command1, "Command1");
    bind(Command2, "Command2");
    connect(Command1, &QPushButton::clicked, this, &frmBat::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmBat::Command2_Click);
    if (!batAffordable(game.screen<frmdata>().record()))
        Command1->setEnabled(false);
}

// Whatever the bat's state; the next match plays with the new one.
void frmBat::Command1_Click()
{
    // With no served career in play the purchase is skipped, but the store still closes.
    if (frmdata* data = servedCareer())
        data->change(buyBat);
    game().close<frmBat>();
}

void frmBat::Command2_Click()
{
    game().close<frmBat>();
}

void frmBat::closeBoxPressed()
{
    Command2_Click();
}

}  // namespace battenley::ui

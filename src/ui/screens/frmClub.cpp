/*
 * Offers a club drawn with the game's random generator and shown in Label2. Accepting shows the
 * statistics screen, writes that club into its record as teamname and hides the offer. The close
 * box hides the offer and shows the menu.
 */
#include "ui/screens/frmClub.h"

#include "career/club.h"
#include "ui/designs/designs.h"
#include "ui/screens/frmdata.h"
#include "ui/screens/frmmenu.h"
#include "ui/shell/game.h"
#include "ui/shell/text.h"

namespace battenley::ui {

frmClub::frmClub(Game& game) : Screen(game, kFrmClubDesign)
{
    bind(Label1, "Label1");
    bind(Label2, "Label2");
    bind(Label3, "Label3");
    bind(Command1, "Command1");
    connect(Command1, &QPushButton::clicked, this, &frmClub::Command1_Click);
    Label2->setText(toQString(drawClub(game.random())));
}

void frmClub::Command1_Click()
{
    frmdata& data = game().show<frmdata>();
    // Copied out before change() runs, so the lambda only captures a plain string.
    const std::string club = toStdString(Label2->text());
    data.change([&](CareerRecord& record) { record.teamname = club; });
    game().hide<frmClub>();
}

// The offer stands for the rest of the run.
void frmClub::closeBoxPressed()
{
    game().hide<frmClub>();
    game().show<frmmenu>();
}

}  // namespace battenley::ui

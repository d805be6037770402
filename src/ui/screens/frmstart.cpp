/*
 * Collects a new career's details, the player's name, city, state and country, in four text boxes.
 * details() and setDetails() move those boxes to and from HomeDetails for other code. OK writes
 * the typed name into the statistics screen's record as playername, shows the club offer and hides
 * this form, which keeps its text. The close box hides the form and shows the menu.
 */
#include "ui/screens/frmstart.h"

#include "ui/designs/designs.h"
#include "ui/screens/frmClub.h"
#include "ui/screens/frmdata.h"
#include "ui/screens/frmmenu.h"
#include "ui/shell/game.h"
#include "ui/shell/text.h"

namespace battenley::ui {

frmstart::frmstart(Game& game) : Screen(game, kFrmstartDesign)
{
    bind(Label1, "Label1");
    bind(Label2, "Label2");
    bind(Label3, "Label3");
    bind(Label4, "Label4");
    bind(Label5, "Label5");
    bind(Text1, "Text1");
    bind(Text3, "Text3");
    bind(Text4, "Text4");
    bind(Text5, "Text5");
    bind(Command1, "Command1");
    connect(Command1, &QPushButton::clicked, this, &frmstart::Command1_Click);
}

HomeDetails frmstart::details() const
{
    // HomeDetails runs name, city, state, country, so Text4 (city) is read before Text3 (state).
    return {toStdString(Text1->text()), toStdString(Text4->text()), toStdString(Text3->text()),
            toStdString(Text5->text())};
}

void frmstart::setDetails(const HomeDetails& details)
{
    Text1->setText(toQString(details.name));
    Text4->setText(toQString(details.homecity));
    Text3->setText(toQString(details.homestate));
    Text5->setText(toQString(details.homecountry));
}

// Anything typed is accepted as it stands; only the name joins the record.
void frmstart::Command1_Click()
{
    frmdata& data = game().screen<frmdata>();
    game().show<frmClub>();
    const std::string name = toStdString(Text1->text());
    data.change([&](CareerRecord& record) { record.playername = name; });
    game().hide<frmstart>();
}

// The details stay for the next "New Game".
void frmstart::closeBoxPressed()
{
    game().hide<frmstart>();
    game().show<frmmenu>();
}

}  // namespace battenley::ui

#include "ui/screens/details_screen.h"

#include "ui/designs/details_design.h"
#include "ui/screens/club_offer_screen.h"
#include "ui/screens/menu_screen.h"
#include "ui/screens/statistics_screen.h"
#include "ui/shell/game.h"
#include "ui/shell/text.h"

namespace battenley::ui {

DetailsScreen::DetailsScreen(Game& game) : Screen(game, details_design::window)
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
    connect(Command1, &QPushButton::clicked, this, &DetailsScreen::Command1_Click);
}

HomeDetails DetailsScreen::details() const
{
    return {toStdString(Text1->text()), toStdString(Text4->text()), toStdString(Text3->text()),
            toStdString(Text5->text())};
}

void DetailsScreen::setDetails(const HomeDetails& details)
{
    Text1->setText(toQString(details.name));
    Text4->setText(toQString(details.homecity));
    Text3->setText(toQString(details.homestate));
    Text5->setText(toQString(details.homecountry));
}

// Anything typed is accepted as it stands; only the name joins the record.
void DetailsScreen::Command1_Click()
{
    StatisticsScreen& data = game().screen<StatisticsScreen>();
    game().show<ClubOfferScreen>();
    const std::string name = toStdString(Text1->text());
    data.change([&](CareerRecord& record) { record.playername = name; });
    game().hide<DetailsScreen>();
}

// The details stay for the next "New Game".
void DetailsScreen::closeBoxPressed()
{
    game().hide<DetailsScreen>();
    game().show<MenuScreen>();
}

}  // namespace battenley::ui

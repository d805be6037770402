#include "ui/screens/club_offer_screen.h"

#include "career/club.h"
#include "ui/designs/club_offer_design.h"
#include "ui/screens/menu_screen.h"
#include "ui/screens/statistics_screen.h"
#include "ui/shell/game.h"
#include "ui/shell/text.h"

namespace battenley::ui {

ClubOfferScreen::ClubOfferScreen(Game& game) : Screen(game, club_offer_design::window)
{
    bind(Label1, "Label1");
    bind(Label2, "Label2");
    bind(Label3, "Label3");
    bind(Command1, "Command1");
    connect(Command1, &QPushButton::clicked, this, &ClubOfferScreen::Command1_Click);
    Label2->setText(toQString(drawClub(game.random())));
}

void ClubOfferScreen::Command1_Click()
{
    StatisticsScreen& data = game().show<StatisticsScreen>();
    const std::string club = toStdString(Label2->text());
    data.change([&](CareerRecord& record) { record.teamname = club; });
    game().hide<ClubOfferScreen>();
}

// The offer stands for the rest of the run.
void ClubOfferScreen::closeBoxPressed()
{
    game().hide<ClubOfferScreen>();
    game().show<MenuScreen>();
}

}  // namespace battenley::ui

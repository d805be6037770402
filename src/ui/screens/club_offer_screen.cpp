// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/club_offer_screen.h"

#include "career/club.h"
#include "ui/designs/club_offer_design.h"
#include "ui/screens/details_screen.h"
#include "ui/screens/menu_screen.h"
#include "ui/screens/statistics_screen.h"
#include "ui/shell/game.h"
#include "ui/shell/text.h"

namespace battenley::ui {

ClubOfferScreen::ClubOfferScreen(Game& game)
    : Screen(game, club_offer_design::window), clubLabel_(control(club_offer_design::clubLabel))
{
    onClick(club_offer_design::acceptClub, &ClubOfferScreen::acceptClub);
    clubLabel_->setText(toQString(drawClub(game.random())));
}

void ClubOfferScreen::acceptClub()
{
    StatisticsScreen& data = game().show<StatisticsScreen>();
    const std::string club = toStdString(clubLabel_->text());
    data.change([&](CareerRecord& record) { record.teamName = club; });
    game().hide<ClubOfferScreen>();
    game().history().careerBegun(game().screen<DetailsScreen>().details(), data.record());
}

// The offer stands for the rest of the run.
void ClubOfferScreen::closeBoxPressed()
{
    game().hide<ClubOfferScreen>();
    game().show<MenuScreen>();
}

}  // namespace battenley::ui

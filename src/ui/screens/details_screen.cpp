// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/details_screen.h"

#include "ui/designs/details_design.h"
#include "ui/screens/club_offer_screen.h"
#include "ui/screens/menu_screen.h"
#include "ui/screens/statistics_screen.h"
#include "ui/shell/game.h"
#include "ui/shell/text.h"

namespace battenley::ui {

DetailsScreen::DetailsScreen(Game& game)
    : Screen(game, details_design::window),
      nameBox_(control(details_design::nameBox)),
      cityBox_(control(details_design::cityBox)),
      stateBox_(control(details_design::stateBox)),
      countryBox_(control(details_design::countryBox))
{
    onClick(details_design::confirmDetails, &DetailsScreen::confirmDetails);
}

HomeDetails DetailsScreen::details() const
{
    return {toStdString(nameBox_->text()), toStdString(cityBox_->text()),
            toStdString(stateBox_->text()), toStdString(countryBox_->text())};
}

void DetailsScreen::setDetails(const HomeDetails& details)
{
    nameBox_->setText(toQString(details.name));
    cityBox_->setText(toQString(details.city));
    stateBox_->setText(toQString(details.state));
    countryBox_->setText(toQString(details.country));
}

// Anything typed is accepted as it stands; only the name joins the record.
void DetailsScreen::confirmDetails()
{
    StatisticsScreen& data = game().screen<StatisticsScreen>();
    game().show<ClubOfferScreen>();
    const std::string name = toStdString(nameBox_->text());
    data.change([&](CareerRecord& record) { record.playerName = name; });
    game().hide<DetailsScreen>();
}

// The details stay for the next "New Game".
void DetailsScreen::closeBoxPressed()
{
    game().hide<DetailsScreen>();
    game().show<MenuScreen>();
}

}  // namespace battenley::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/club_offer_screen.h"

#include "career/club.h"
#include "ui/designs/club_offer_design.h"
#include "ui/shared/text.h"

namespace battenley::ui {

ClubOfferScreen::ClubOfferScreen(ScreenHost& host)
    : Screen(host, kId, kDesign), clubLabel_(control(club_offer_design::clubLabel))
{
    onClick(club_offer_design::acceptClub, &ClubOfferScreen::acceptClub);
    clubLabel_->setText(toQString(drawClub(host.random())));
}

void ClubOfferScreen::acceptClub()
{
    host().showScreen(ScreenId::Statistics);
    host().hideScreen(ScreenId::ClubOffer);
    // The details as typed now belong to the career.
    host().session().clubAccepted(toStdString(clubLabel_->text()), host().typedDetails());
}

// The offer stands for the rest of the run.
void ClubOfferScreen::closeBoxPressed()
{
    host().hideScreen(ScreenId::ClubOffer);
    host().showScreen(ScreenId::Menu);
}

}  // namespace battenley::ui

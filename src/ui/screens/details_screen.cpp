// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/details_screen.h"

#include "ui/designs/details_design.h"
#include "ui/shared/text.h"

namespace battenley::ui {

// The four boxes are looked up once from the design. control() throws std::logic_error if one is
// missing, so a faulty design fails here rather than on first use.
DetailsScreen::DetailsScreen(ScreenHost& host)
    : Screen(host, kId, kDesign),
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
    // Called only for its effect, and before the club offer opens and the name is passed on; its
    // result is unused.
    host().careerOrNew();
    host().showScreen(ScreenId::ClubOffer);
    host().session().nameChosen(toStdString(nameBox_->text()));
    host().hideScreen(ScreenId::Details);
}

void DetailsScreen::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    // The base showEvent focuses the first control only on the first show. This runs on every
    // show, so the name box takes the focus each time.
    nameBox_->setFocus(Qt::OtherFocusReason);
    nameBox_->selectAll();
}

// The details stay for the next "New Game".
void DetailsScreen::closeBoxPressed()
{
    host().hideScreen(ScreenId::Details);
    host().showScreen(ScreenId::Menu);
}

}  // namespace battenley::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// The club offer of a new career, drawn once per run.
#pragma once

#include <QLabel>

#include "ui/designs/club_offer_design.h"
#include "ui/screens/screen.h"

namespace battenley::ui {

class ClubOfferScreen : public Screen {
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::ClubOffer;
    static constexpr const WindowDesign& kDesign = club_offer_design::window;

    // Reseeds the generator and draws the club.
    explicit ClubOfferScreen(ScreenHost& host);

protected:
    void closeBoxPressed() override;

private:
    void acceptClub();

    QLabel* clubLabel_;
};

}  // namespace battenley::ui

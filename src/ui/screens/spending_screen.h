// SPDX-License-Identifier: GPL-3.0-or-later
// Practice and the bat store: screens that spend the money of the career in
// play. A screen left open by a career that has ended serves the career in
// play now (the store is the store); with no career at all, its purchase
// closes it with no change, since there is no record to charge.
#pragma once

#include "core/checked.h"
#include "ui/screens/screen.h"
#include "ui/screens/statistics_screen.h"
#include "ui/shell/game.h"

namespace battenley::ui {

class SpendingScreen : public Screen {
    Q_OBJECT
public:
    using Screen::Screen;

    // Shows screen S (creating it when needed, which fixes its choices from
    // the balance). A balance that is no number gets a box instead of the
    // screen.
    template <class S>
    static void open(Game& game)
    {
        try {
            game.show<S>();
        } catch (const CareerDataError& error) {
            game.reportCareerError(error.what());
        }
    }

protected:
    // The statistics screen of the career in play, shown or hidden; none
    // when no career exists.
    StatisticsScreen* careerInPlay() const { return game().find<StatisticsScreen>(); }
};

}  // namespace battenley::ui

// Practice and the bat store: screens that spend the money of the career
// they were opened from. Once that career is over (left or ended), a screen
// it left open changes nothing: the next career must not pay for it.
#pragma once

#include <QPointer>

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
    // the balance) for the career in play. A balance that is no number gets
    // a box instead of the screen.
    template <class S>
    static void open(Game& game)
    {
        try {
            game.show<S>().career_ = game.find<StatisticsScreen>();
        } catch (const CareerDataError& error) {
            game.reportCareerError(error.what());
        }
    }

protected:
    // The statistics screen of the career served, while it is still in play.
    StatisticsScreen* servedCareer() const
    {
        StatisticsScreen* inPlay = game().find<StatisticsScreen>();
        return inPlay && inPlay == career_.data() ? inPlay : nullptr;
    }

private:
    QPointer<StatisticsScreen> career_;
};

}  // namespace battenley::ui

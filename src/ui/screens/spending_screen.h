// SPDX-License-Identifier: GPL-3.0-or-later
// Practice and the bat store: screens that spend the money of the career in
// play. A screen left open by a career that has ended serves the career in
// play now (the store is the store); with no career at all, its purchase
// closes it with no change, since there is no record to charge.
#pragma once

#include "core/checked.h"
#include "ui/screens/screen.h"

namespace battenley::ui {

class SpendingScreen : public Screen {
    Q_OBJECT
public:
    using Screen::Screen;

    // Shows the screen (creating it when needed, which fixes its choices
    // from the balance). A balance that is no number gets a box instead of
    // the screen.
    static void open(ScreenHost& host, ScreenId screen)
    {
        try {
            host.showScreen(screen);
        } catch (const CareerDataError& error) {
            host.reportCareerError(error.what());
        }
    }
};

}  // namespace battenley::ui

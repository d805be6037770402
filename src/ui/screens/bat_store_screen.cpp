// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/bat_store_screen.h"

#include "career/spending.h"
#include "ui/designs/bat_store_design.h"

namespace battenley::ui {

BatStoreScreen::BatStoreScreen(ScreenHost& host) : SpendingScreen(host, kId, kDesign)
{
    QPushButton* buyButton = onClick(bat_store_design::buy, &BatStoreScreen::buy);
    onClick(bat_store_design::exitStore, &BatStoreScreen::exitStore);
    if (!batAffordable(host.careerOrNew().record()))
        buyButton->setEnabled(false);
}

// Whatever the bat's state; the next match plays with the new one. With no
// career there is no record to charge.
void BatStoreScreen::buy()
{
    host().session().buyBat();
    host().closeScreen(ScreenId::BatStore);
}

void BatStoreScreen::exitStore() { host().closeScreen(ScreenId::BatStore); }

void BatStoreScreen::closeBoxPressed() { exitStore(); }

}  // namespace battenley::ui

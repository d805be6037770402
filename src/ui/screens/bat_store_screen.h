// SPDX-License-Identifier: GPL-3.0-or-later
// The bat store: a new bat for Rs. 4000.
#pragma once

#include "ui/designs/bat_store_design.h"
#include "ui/screens/spending_screen.h"

namespace battenley::ui {

class BatStoreScreen : public SpendingScreen {
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::BatStore;
    static constexpr const WindowDesign& kDesign = bat_store_design::window;

    // Enables "&Buy" when the balance pays for a bat, once: it stays so while
    // the store exists, hidden included. Throws CareerDataError when the
    // balance is no number.
    explicit BatStoreScreen(ScreenHost& host);

protected:
    void closeBoxPressed() override;

private:
    void buy();
    void exitStore();
};

}  // namespace battenley::ui

// The bat store: a new bat for Rs. 4000.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "ui/screens/spending_screen.h"

namespace battenley::ui {

class BatStoreScreen : public SpendingScreen {
    Q_OBJECT
public:
    // Enables "&Buy" when the balance pays for a bat, once: it stays so while
    // the store exists, hidden included. Throws CareerDataError when the
    // balance is no number.
    explicit BatStoreScreen(Game& game);

    QLabel* Label4 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void closeBoxPressed() override;

private:
    void Command1_Click();
    void Command2_Click();
};

}  // namespace battenley::ui

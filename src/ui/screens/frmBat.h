// The bat store: a new bat for Rs. 4000.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "ui/screens/screen.h"
#include "ui/screens/served_career.h"

namespace battenley::ui {

class frmBat : public Screen {
    Q_OBJECT
public:
    // Enables "&Buy" when the balance pays for a bat, once: it stays so while
    // the store exists, hidden included. Throws CareerDataError when the
    // balance is no number.
    explicit frmBat(Game& game);

    // Shows the store (creating it when needed) for the career in play; a
    // balance that is no number gets a box instead.
    static void open(Game& game);

    QLabel* Label4 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void closeBoxPressed() override;

private:
    void Command1_Click();
    void Command2_Click();

    ServedCareer career_;
};

}  // namespace battenley::ui

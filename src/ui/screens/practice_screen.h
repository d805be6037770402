// Practice: money turned into skill.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ui/screens/spending_screen.h"

namespace battenley::ui {

class PracticeScreen : public SpendingScreen {
    Q_OBJECT
public:
    // Enables the options the balance can pay for, once: they stay so while
    // the screen exists. Throws CareerDataError when the balance is no number.
    explicit PracticeScreen(Game& game);

    QLabel* Label4 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void closeBoxPressed() override;

private:
    void Command1_Click();
    void Command2_Click();
};

}  // namespace battenley::ui

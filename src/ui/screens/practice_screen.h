// SPDX-License-Identifier: GPL-3.0-or-later
// Practice: money turned into skill.
#pragma once

#include <QRadioButton>

#include <array>
#include <optional>

#include "career/spending.h"

#include "ui/designs/practice_design.h"
#include "ui/screens/spending_screen.h"

namespace battenley::ui {

// What an option costs and adds, and how far the balance (when it is a
// number) falls short of it: each option's tooltip and description, so the
// screen's own texts stay as they are.
QString practiceWorth(const PracticeOption& option, std::optional<double> balance);

class PracticeScreen : public SpendingScreen {
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Practice;
    static constexpr const WindowDesign& kDesign = practice_design::window;

    // Enables the options the balance can pay for, once: they stay so while
    // the screen exists. Throws CareerDataError when the balance is no number.
    explicit PracticeScreen(ScreenHost& host);

protected:
    void closeBoxPressed() override;

private:
    void takePractice();
    void exitPractice();

    // Nets, medical enhancements, physical exercise: the practice table's order.
    std::array<QRadioButton*, 3> options_{};
};

}  // namespace battenley::ui

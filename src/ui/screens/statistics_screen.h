// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics screen: the hub of a career. It shows the career in play's
// record; the career lasts as long as the screen, so closing the screen
// ends the career.
#pragma once

#include <QLineEdit>

#include <array>

#include "ui/designs/statistics_design.h"
#include "ui/screens/screen.h"

namespace battenley::ui {

class StatisticsScreen : public Screen {
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Statistics;
    static constexpr const WindowDesign& kDesign = statistics_design::window;

    // Shows the career in play, which the shell begins with the screen.
    explicit StatisticsScreen(ScreenHost& host);

    // Brings the sixteen boxes and the caption up to date with the record;
    // runs whenever the career in play changes.
    void showRecord();

protected:
    void closeBoxPressed() override;

private:
    void playNextMatch();
    void openPractice();
    void buyNewBat();
    void exitToMenu();
    void saveGame();
    void aboutTheGame();
    void openCareerBook();

    const CareerInPlay& career_;
    std::array<QLineEdit*, statistics_design::fieldBoxes.size()> fieldBoxes_{};
};

}  // namespace battenley::ui

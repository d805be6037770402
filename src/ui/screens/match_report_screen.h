// SPDX-License-Identifier: GPL-3.0-or-later
// The match report: the score, the catches and the skill news of a match.
#pragma once

#include <QLabel>
#include <QLineEdit>

#include <string_view>

#include "ui/designs/match_report_design.h"
#include "ui/screens/screen.h"

namespace battenley::ui {

class MatchReportScreen : public Screen {
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::MatchReport;
    static constexpr const WindowDesign& kDesign = match_report_design::window;

    explicit MatchReportScreen(ScreenHost& host);

    // What the match writes into the report while it is hidden.
    void showScore(std::string_view score);
    void showCatches(std::string_view catches);
    void showMessageLine(std::string_view message);

protected:
    void closeBoxPressed() override;

private:
    void backToStatistics();

    QLineEdit* scoreBox_;
    QLineEdit* catchesBox_;
    QLabel* messageLabel_;
};

}  // namespace battenley::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/match_report_screen.h"

#include "ui/designs/match_report_design.h"
#include "ui/shared/text.h"

namespace battenley::ui {

MatchReportScreen::MatchReportScreen(ScreenHost& host)
    : Screen(host, kId, kDesign),
      scoreBox_(control(match_report_design::scoreBox)),
      catchesBox_(control(match_report_design::catchesBox)),
      messageLabel_(control(match_report_design::messageLabel))
{
    onClick(match_report_design::backToStatistics, &MatchReportScreen::backToStatistics);
}

// Each show call replaces the text of one box only. A box that is not given a new value keeps the
// last text written to it.
void MatchReportScreen::showScore(std::string_view score) { scoreBox_->setText(toQString(score)); }

void MatchReportScreen::showCatches(std::string_view catches)
{
    catchesBox_->setText(toQString(catches));
}

void MatchReportScreen::showMessageLine(std::string_view message)
{
    messageLabel_->setText(toQString(message));
}

// leaveFor closes the report rather than hiding it, then shows the statistics.
void MatchReportScreen::backToStatistics() { leaveFor(ScreenId::Statistics); }

// Only the report's OK brings the statistics back; its close box does the same.
void MatchReportScreen::closeBoxPressed() { backToStatistics(); }

}  // namespace battenley::ui

#include "ui/screens/match_report_screen.h"

#include "ui/designs/match_report_design.h"
#include "ui/screens/statistics_screen.h"
#include "ui/shell/game.h"

namespace battenley::ui {

MatchReportScreen::MatchReportScreen(Game& game) : Screen(game, match_report_design::window)
{
    bind(Label1, "Label1");
    bind(Label2, "Label2");
    bind(Label3, "Label3");
    bind(Label4, "Label4");
    bind(Text1, "Text1");
    bind(Text2, "Text2");
    bind(Command1, "Command1");
    connect(Command1, &QPushButton::clicked, this, &MatchReportScreen::Command1_Click);
}

void MatchReportScreen::Command1_Click()
{
    game().close<MatchReportScreen>();
    game().show<StatisticsScreen>();
}

// Only the report's OK brings the statistics back; its close box does the same.
void MatchReportScreen::closeBoxPressed()
{
    Command1_Click();
}

}  // namespace battenley::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/screens_player_view.h"

#include "ui/screens/bat_store_screen.h"
#include "ui/screens/match_report_screen.h"
#include "ui/screens/menu_screen.h"
#include "ui/screens/spending_screen.h"
#include "ui/screens/statistics_screen.h"
#include "ui/shell/game.h"

namespace battenley::ui {

// Returns whatever answer the game's dialogs give; with no career in play the box comes up with
// nothing refreshed first.
Answer ScreensPlayerView::showMessage(const Message& message)
{
    if (CareerInPlay* career = game_.career())
        career->showChanges();
    return game_.dialogs().message(message);
}

void ScreensPlayerView::setReportMessage(std::string_view text)
{
    game_.screen<MatchReportScreen>().showMessageLine(text);
}

void ScreensPlayerView::setReportScore(const NumberText& score)
{
    game_.screen<MatchReportScreen>().showScore(score.text());
}

void ScreensPlayerView::setReportCatches(const NumberText& catches)
{
    game_.screen<MatchReportScreen>().showCatches(catches.text());
}

void ScreensPlayerView::showReport() { game_.show<MatchReportScreen>(); }

void ScreensPlayerView::hideReport() { game_.hide<MatchReportScreen>(); }

// Unlike the other screens here, the bat store is opened through SpendingScreen::open with its
// ScreenId rather than shown by class.
void ScreensPlayerView::openBatStore() { SpendingScreen::open(game_, ScreenId::BatStore); }

void ScreensPlayerView::hideBatStore() { game_.hide<BatStoreScreen>(); }

// With no career in play this does nothing; otherwise the screen takes in the record's changes
// before it is hidden.
void ScreensPlayerView::hideStatistics()
{
    if (CareerInPlay* career = game_.career()) {
        career->showChanges();
        game_.hide<StatisticsScreen>();
    }
}

// Closing, unlike hideStatistics, does not ask whether a career is in play.
void ScreensPlayerView::closeStatistics() { game_.close<StatisticsScreen>(); }

void ScreensPlayerView::showMenu() { game_.show<MenuScreen>(); }

}  // namespace battenley::ui

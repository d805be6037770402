/*
 * Carries out a press's requests on the game's screens. Report lines go to the match report
 * screen, which is created hidden if it does not exist, and it is shown or hidden on request. A
 * message is shown as a box after the statistics screen redraws its record. The bat store opens
 * through SpendingScreen, and closing the statistics screen ends the career in play with it.
 */
#include "ui/shell/press_screens.h"

#include "ui/screens/bat_store_screen.h"
#include "ui/screens/match_report_screen.h"
#include "ui/screens/menu_screen.h"
#include "ui/screens/statistics_screen.h"
#include "ui/shell/game.h"

namespace battenley::ui {

Answer PressScreens::showMessage(const Message& message)
{
    // find rather than screen: a message never creates the statistics screen, and so never begins
    // a new career.
    if (StatisticsScreen* data = game_.find<StatisticsScreen>())
        data->showRecord();
    return game_.dialogs().message(message);
}

void PressScreens::setReportMessage(std::string_view text)
{
    game_.screen<MatchReportScreen>().showMessageLine(text);
}

void PressScreens::setReportScore(std::string_view text)
{
    game_.screen<MatchReportScreen>().showScore(text);
}

void PressScreens::setReportCatches(std::string_view text)
{
    game_.screen<MatchReportScreen>().showCatches(text);
}

void PressScreens::showReport()
{
    game_.show<MatchReportScreen>();
}

void PressScreens::hideReport()
{
    game_.hide<MatchReportScreen>();
}

void PressScreens::openBatStore()
{
    SpendingScreen::open<BatStoreScreen>(game_);
}

void PressScreens::hideBatStore()
{
    game_.hide<BatStoreScreen>();
}

void PressScreens::hideStatistics()
{
    if (StatisticsScreen* data = game_.find<StatisticsScreen>()) {
        // The record is redrawn before the screen hides, as it is before a message.
        data->showRecord();
        data->hide();
    }
}

void PressScreens::closeStatistics()
{
    game_.close<StatisticsScreen>();
}

void PressScreens::showMenu()
{
    game_.show<MenuScreen>();
}

}  // namespace battenley::ui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/statistics_screen.h"

#include "ui/designs/statistics_design.h"
#include "ui/screens/about_screen.h"
#include "ui/screens/bat_store_screen.h"
#include "ui/screens/menu_screen.h"
#include "ui/screens/practice_screen.h"
#include "ui/shell/game.h"
#include "ui/shell/saved_games.h"
#include "ui/shell/text.h"

namespace battenley::ui {

StatisticsScreen::StatisticsScreen(Game& game) : Screen(game, statistics_design::window)
{
    for (std::size_t i = 0; i < fieldBoxes_.size(); ++i)
        fieldBoxes_[i] = control(statistics_design::fieldBoxes[i]);
    onClick(statistics_design::playNextMatch, &StatisticsScreen::playNextMatch);
    onClick(statistics_design::openPractice, &StatisticsScreen::openPractice);
    onClick(statistics_design::buyNewBat, &StatisticsScreen::buyNewBat);
    onClick(statistics_design::exitToMenu, &StatisticsScreen::exitToMenu);
    onClick(statistics_design::saveGame, &StatisticsScreen::saveGame);
    onClick(statistics_design::aboutTheGame, &StatisticsScreen::aboutTheGame);
    onClick(statistics_design::openCareerBook, &StatisticsScreen::openCareerBook);
    showRecord();
}

void StatisticsScreen::showRecord()
{
    for (int n = 1; n <= CareerRecord::kFieldCount; ++n) {
        QLineEdit* box = fieldBoxes_[static_cast<std::size_t>(n - 1)];
        const QString text = toQString(record_.fieldText(n));
        if (box->text() != text) {
            box->setText(text);
            box->setCursorPosition(0);  // a long text shows its start
        }
    }
    setWindowTitle(toQString(record_.caption));
}

void StatisticsScreen::load(const CareerRecord& loaded)
{
    record_ = loaded;
    showRecord();
}

void StatisticsScreen::playNextMatch() { game().playMatch(); }

void StatisticsScreen::openPractice() { SpendingScreen::open<PracticeScreen>(game()); }

void StatisticsScreen::buyNewBat() { SpendingScreen::open<BatStoreScreen>(game()); }

// Leaving to the menu discards the career; it is not saved. Its history
// keeps it, as left.
void StatisticsScreen::exitToMenu()
{
    game().history().left(record_);
    leaveFor<StatisticsScreen, MenuScreen>();
}

void StatisticsScreen::saveGame() { ui::saveGame(game()); }

void StatisticsScreen::aboutTheGame() { game().show<AboutScreen>(); }

void StatisticsScreen::openCareerBook() { game().showCareerBook(); }

void StatisticsScreen::closeBoxPressed() { exitToMenu(); }

}  // namespace battenley::ui

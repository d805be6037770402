// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/statistics_screen.h"

#include "ui/designs/statistics_design.h"
#include "ui/screens/spending_screen.h"
#include "ui/shared/text.h"

namespace battenley::ui {

// The career reference is taken by dereferencing host.career(), so a career must be in play when
// this screen is built.
StatisticsScreen::StatisticsScreen(ScreenHost& host)
    : Screen(host, kId, kDesign), career_(*host.career())
{
    // Box i is bound to the design's i-th field, and the array is sized from that same list, so
    // the two stay in step.
    for (std::size_t i = 0; i < fieldBoxes_.size(); ++i)
        fieldBoxes_[i] = control(statistics_design::fieldBoxes[i]);
    onClick(statistics_design::playNextMatch, &StatisticsScreen::playNextMatch);
    onClick(statistics_design::openPractice, &StatisticsScreen::openPractice);
    onClick(statistics_design::buyNewBat, &StatisticsScreen::buyNewBat);
    onClick(statistics_design::exitToMenu, &StatisticsScreen::exitToMenu);
    onClick(statistics_design::saveGame, &StatisticsScreen::saveGame);
    onClick(statistics_design::aboutTheGame, &StatisticsScreen::aboutTheGame);
    onClick(statistics_design::openCareerBook, &StatisticsScreen::openCareerBook);
    // Connecting here means every later change to the career repaints the boxes; the call below
    // fills them once at the start.
    connect(&career_, &CareerInPlay::changed, this, &StatisticsScreen::showRecord);
    showRecord();
}

void StatisticsScreen::showRecord()
{
    for (std::size_t i = 0; i < fieldBoxes_.size(); ++i) {
        QLineEdit* box = fieldBoxes_[i];
        // Fields are numbered from one: box 0 shows fieldText(1), and the sixteenth box shows
        // fieldText(16).
        const QString text = toQString(career_.record().fieldText(static_cast<int>(i) + 1));
        // A box whose text is unchanged is left alone, so a repaint does not move its cursor.
        if (box->text() != text) {
            box->setText(text);
            box->setCursorPosition(0);  // a long text shows its start
        }
    }
    setWindowTitle(toQString(career_.record().caption));
}

void StatisticsScreen::playNextMatch() { host().playMatch(); }

void StatisticsScreen::openPractice() { SpendingScreen::open(host(), ScreenId::Practice); }

void StatisticsScreen::buyNewBat() { SpendingScreen::open(host(), ScreenId::BatStore); }

// Leaving to the menu discards the career; it is not saved. Its history
// keeps it, as left.
void StatisticsScreen::exitToMenu()
{
    // The session records the leaving while the record is still the one shown, before the screen
    // goes.
    host().session().leave();
    leaveFor(ScreenId::Menu);
}

void StatisticsScreen::saveGame() { host().saveGame(); }

void StatisticsScreen::aboutTheGame() { host().showScreen(ScreenId::About); }

void StatisticsScreen::openCareerBook() { host().showCareerBook(); }

// The close box takes the same path as the menu button.
void StatisticsScreen::closeBoxPressed() { exitToMenu(); }

}  // namespace battenley::ui

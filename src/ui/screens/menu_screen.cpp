// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/menu_screen.h"

#include "ui/designs/menu_design.h"
#include "ui/shared/text.h"

namespace battenley::ui {

// continue_ is the button that onClick returns, kept so showLatestLeft can enable it and set its
// texts.
MenuScreen::MenuScreen(ScreenHost& host)
    : Screen(host, kId, kDesign),
      continue_(onClick(menu_design::continueCareer, &MenuScreen::continueCareer))
{
    onClick(menu_design::newGame, &MenuScreen::newGame);
    onClick(menu_design::loadGame, &MenuScreen::loadSavedGame);
    onClick(menu_design::exitGame, &MenuScreen::exitGame);
    onClick(menu_design::openCareerBook, &MenuScreen::openCareerBook);
}

void MenuScreen::showLatestLeft()
{
    history::HistoryStore& store = host().session().history().store();
    const std::optional<history::CareerSummary> latest = store.latestLeft();
    QString says;
    bool can = false;
    // Three cases: no career has been left, the resume check fails (its reason is shown as it
    // stands), or the career can be resumed.
    if (!latest) {
        says = store.keeping()
            ? QStringLiteral("No career to continue yet: a career you leave (Exit To Menu, or "
                             "closing the game) is continued from here.")
            : QStringLiteral("No career to continue: no career history is kept.");
    } else if (const history::ResumeCheck check = store.checkResume(latest->id);
               !check.resumable()) {
        says = check.why;
    } else {
        can = true;
        // The first arg() fills %1 and %2 with the name and team. The next fills %3 with the match
        // count, and the last fills %4 with the leaving time, in local time as yyyy-MM-dd HH:mm.
        says = QStringLiteral("Continue %1's career (%2, %3 matches), left %4.")
                   .arg(toQString(latest->home.name), toQString(latest->team))
                   .arg(latest->matches)
                   .arg(latest->endedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    }
    // The tooltip and the accessible description get the same text, so the reason a disabled
    // Continue gives can be heard as well as seen.
    continue_->setEnabled(can);
    continue_->setToolTip(says);
    continue_->setAccessibleDescription(says);
}

void MenuScreen::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    // Refreshed on every show, so history that changed while the menu was hidden is shown.
    showLatestLeft();
}

void MenuScreen::continueCareer()
{
    // Reads the latest career again instead of trusting the button, and does nothing when there is
    // none.
    if (const std::optional<history::CareerSummary> latest =
            host().session().history().store().latestLeft())
        host().resumeCareer(latest->id);
}

void MenuScreen::newGame() { leaveFor(ScreenId::Details); }

void MenuScreen::loadSavedGame() { host().loadGame(); }

void MenuScreen::exitGame() { host().exitGame(); }

// Between careers too: the hall of fame, and careers to resume.
void MenuScreen::openCareerBook() { host().showCareerBook(); }

void MenuScreen::closeBoxPressed() { host().exitGame(); }

}  // namespace battenley::ui

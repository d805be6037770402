// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen asks of the game around it: the other screens by name, the
// career in play, the services and the requests only the shell can carry out.
//
// The game's shell implements it; the screens sit below the shell and never
// see it, so each screen names the others only through ScreenId.
#pragma once

#include "core/career_record.h"
#include "core/random.h"
#include "ui/shared/career_in_play.h"
#include "ui/shared/career_session.h"
#include "ui/shared/dialogs.h"

namespace battenley::ui {

// The windows, in the order the game first shows them. The shell's list of
// screen classes (src/ui/shell/screen_list.h) names one for each, in this
// order, or the game does not build.
enum class ScreenId {
    Splash,
    Title,
    Introduction,
    Menu,
    Details,
    ClubOffer,
    Statistics,
    MatchReport,
    Practice,
    BatStore,
    About,
    // Not a window: how many there are. A new window goes above it.
    Count
};

class WindowPlaces;

class ScreenHost {
public:
    virtual ~ScreenHost() = default;

    // Where the game's windows open.
    virtual WindowPlaces& places() = 0;

    virtual Dialogs& dialogs() = 0;
    virtual RandomSource& random() = 0;
    // The career in play and its history: every event the player causes
    // goes through it.
    virtual CareerSession& session() = 0;

    // Shows the screen, not modal, creating it first when needed; a screen
    // whose creation finds a record value the rules cannot use throws
    // CareerDataError and is not shown.
    virtual void showScreen(ScreenId screen) = 0;
    // Hides the screen if it exists; its fields stay.
    virtual void hideScreen(ScreenId screen) = 0;
    // Discards the screen and its fields; closing the statistics screen ends
    // the career in play.
    virtual void closeScreen(ScreenId screen) = 0;

    // The career in play, to read; none when the statistics screen does not
    // exist. It changes only through the session.
    virtual const CareerInPlay* career() = 0;
    // The career in play, begun (with the statistics screen created hidden)
    // when there is none.
    virtual const CareerInPlay& careerOrNew() = 0;
    // The home details as the player typed them on the details screen.
    virtual HomeDetails typedDetails() = 0;

    // One press of "Play &Next Match".
    virtual void playMatch() = 0;
    // "Save Game" and "Load Game", with their file dialogs and boxes.
    virtual void saveGame() = 0;
    virtual void loadGame() = 0;
    // The one Career Book window, shown or brought to the front.
    virtual void showCareerBook() = 0;
    // Takes a career left earlier up again where it stood, asking first
    // when another is in play; a box says why when it cannot be.
    virtual void resumeCareer(history::CareerId id) = 0;
    // "Exit Game": every screen goes, then the program ends.
    virtual void exitGame() = 0;
    // The system-information tool; false when it could not be started.
    virtual bool startSystemInformation() = 0;
    // A box for a value the rules cannot use; nothing has changed.
    virtual void reportCareerError(const char* what) = 0;
};

}  // namespace battenley::ui

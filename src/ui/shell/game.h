// SPDX-License-Identifier: GPL-3.0-or-later
// The game's shell: its services, the one instance of each screen and the
// career in play. Screens reach it through ScreenHost.
//
// A screen is not created, created and hidden, or shown. Showing creates it
// when needed; reaching it for its fields creates it hidden; creating runs
// its opening action (the screen's constructor); hiding keeps its fields;
// closing discards it, and the next use builds it afresh from its design.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/career_record.h"
#include "core/random.h"
#include "outlook/outlook.h"
#include "ui/look/fonts.h"
#include "ui/shared/career_in_play.h"
#include "ui/shared/career_session.h"
#include "ui/shared/dialogs.h"
#include "ui/shared/screen_host.h"
#include "ui/shared/window_places.h"
#include "ui/shell/screen_list.h"

namespace battenley::ui {

class CareerBookWindow;

// What the game needs from the world around it.
struct GameServices {
    Dialogs& dialogs;
    RandomSource& random;
    std::function<void()> endProgram;              // leave the event loop
    std::function<bool()> startSystemInformation;  // the system-information tool
    // The career history's file; empty: CareerHistory::defaultPath().
    QString historyPath = {};
    // This copy's number among the game's running copies (RunningCopy):
    // each opens its windows a step away from the one before.
    int copy = 0;
};

class Game : public QObject, public ScreenHost {
    Q_OBJECT
public:
    explicit Game(GameServices services);
    ~Game() override;

    // The start-up: seed the generator from the time of day, show the splash,
    // and once it has been drawn load the game's fonts and open the career
    // history: the splash itself needs neither.
    void start();

    // "Exit Game": every screen goes, then the program ends; nothing asked.
    void exitGame() override;

    // One press of "Play &Next Match" on the statistics screen.
    void playMatch() override;
    // A bookie's call the career in play never answered, put again.
    void answerBookieOffer();

    // A box for a value the rules cannot use; nothing has changed.
    void reportCareerError(const char* what) override;

    Dialogs& dialogs() override { return services_.dialogs; }
    WindowPlaces& places() override { return places_; }
    RandomSource& random() override { return services_.random; }
    bool startSystemInformation() override { return services_.startSystemInformation(); }

    CareerSession& session() override { return session_; }
    // The career history; the store opens on first use if start-up has not
    // opened it yet.
    CareerHistory& history() { return session_.history(); }

    // The career in play, which exists while the statistics screen does.
    CareerInPlay* career() override { return inPlay() ? &session_.career() : nullptr; }
    const CareerInPlay* career() const { return inPlay() ? &session_.career() : nullptr; }
    const CareerInPlay& careerOrNew() override;
    // The career in play's place in the history; none between careers.
    history::CareerId placeInPlay() const { return session_.placeInPlay(); }
    HomeDetails typedDetails() override;

    void saveGame() override;
    void loadGame() override;
    // Takes a left career up again, from the Career Book or the menu's
    // Continue (saved_games.cpp).
    void resumeCareer(history::CareerId id) override;

    void showScreen(ScreenId screen) override;
    void hideScreen(ScreenId screen) override;
    void closeScreen(ScreenId screen) override;

    // Shows the one Career Book window, not modal, or brings it to the front.
    void showCareerBook() override;
    CareerBookWindow* careerBook() const { return careerBook_.get(); }
    // How many careers the book's outlook plays; 20,000 unless told.
    void setOutlookCareers(std::int64_t careers);

    // The screen if it exists.
    template <class S>
    S* find() const
    {
        return std::get<std::unique_ptr<S>>(screens_).get();
    }

    // The screen, created hidden when it does not exist. The splash shows
    // only its picture; every other screen needs the game's fonts, which
    // are otherwise loaded once the splash is up.
    template <class S>
    S& screen()
    {
        auto& slot = std::get<std::unique_ptr<S>>(screens_);
        if constexpr (!std::is_same_v<S, SplashScreen>)
            loadGameFonts();
        if (!slot) {
            // The statistics screen holds the career in play: with it comes a new one.
            if constexpr (std::is_same_v<S, StatisticsScreen>)
                session_.career().begin();
            slot = std::make_unique<S>(*this);
        }
        return *slot;
    }

    // Shows the screen, not modal, creating it first when needed.
    template <class S>
    S& show()
    {
        S& shown = screen<S>();
        const bool wasVisible = shown.isVisible();
        shown.showInPlace();
        if (!wasVisible)
            emit screenShown(shown.objectName());
        return shown;
    }

    template <class S>
    void hide()
    {
        if (S* existing = find<S>())
            existing->hide();
    }

    // Discards the screen and its fields. The window goes at once; the
    // object itself once control is back in the event loop, since a
    // screen may be closed from inside its own handler.
    template <class S>
    void close()
    {
        discardSlot(std::get<std::unique_ptr<S>>(screens_));
    }

signals:
    // The splash has been drawn for the first time: start-up is over.
    void splashOnScreen();
    // A screen went from hidden or not created to shown.
    void screenShown(const QString& name);
    // The career history was asked to keep an event: a career begun, left or
    // loaded, a match, practice, a bat, a save.
    void historyRecorded();

private:
    bool inPlay() const { return session_.career().inPlay(); }

    template <class S>
    void discardSlot(std::unique_ptr<S>& slot)
    {
        if (!slot)
            return;
        // With the statistics screen goes the career in play.
        if constexpr (std::is_same_v<S, StatisticsScreen>)
            session_.career().end();
        discard(slot.release());
    }
    void discard(QWidget* screen);
    // Before the book first opens with no place kept: the game's window
    // moved aside where the screen has no room for the book beside it.
    void makeRoomForBook();
    template <class S>
    bool shownScreen() const
    {
        const S* screen = find<S>();
        return screen && screen->isVisible();
    }
    void afterSplashDrawn(QWidget& splash);

    GameServices services_;
    CareerSession session_;
    WindowPlaces places_;
    // One of each screen, empty while it does not exist.
    Screens::Slots screens_;

    std::vector<QPointer<QWidget>> closing_;
    std::unique_ptr<CareerBookWindow> careerBook_;
    bool bookShown_ = false;
    std::int64_t outlookCareers_ = kDefaultOutlookCareers;
};

}  // namespace battenley::ui

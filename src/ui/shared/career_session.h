// SPDX-License-Identifier: GPL-3.0-or-later
// The career in play and its history, changed together: every event the
// player causes (a career begun, a match, practice, a bat, a save, a load,
// a resume, leaving) is one call here, which changes the career and records
// it in the history, then says recorded(). Screens and the shell ask; none
// of them writes to the record or to the store.
//
// The session shows no windows and no boxes: what a press must show goes
// through the PlayerView it is given, and a record the rules cannot use is
// handed to the reporter it was made with.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "core/career_record.h"
#include "core/random.h"
#include "history/history_store.h"
#include "match/press.h"
#include "save/saved_game.h"
#include "ui/shared/career_history.h"
#include "ui/shared/career_in_play.h"

namespace battenley::ui {

class CareerSession : public QObject {
    Q_OBJECT
public:
    // `refused` shows a value the rules cannot use; nothing has changed.
    CareerSession(QString historyPath, std::function<void(const char*)> refused);
    ~CareerSession() override;

    // The history file, for opening it and reading it.
    CareerHistory& history() { return history_; }

    // The career in play, begun and ended with the statistics screen.
    CareerInPlay& career() { return career_; }
    const CareerInPlay& career() const { return career_; }
    // The career in play's place in the history; none between careers.
    history::CareerId placeInPlay() const { return career_.place(); }

    // The details confirmed: the name joins the record.
    void nameChosen(const std::string& name);
    // A club offer accepted: the career starts from its record and the
    // details as typed, and takes its place in the history.
    void clubAccepted(const std::string& club, const HomeDetails& home);
    // Practice option `option`: worked out first (throws CareerDataError and
    // changes nothing for a record the rules cannot use), then `announce`
    // runs, then the skill rises and the balance falls.
    void practise(int option, const std::function<void()>& announce);
    void buyBat();

    // One press of "Play Next Match" on the career in play, each match kept
    // as soon as it is drawn; recorded() is said once the press is over.
    void playMatch(RandomSource& random, PlayerView& view);
    // A bookie's call the career in play never answered, put again.
    void answerBookieOffer(RandomSource& random, PlayerView& view);

    // The career's saved game is `bytes`; `write` puts them in a file and
    // gives the reason it could not. The history knows the file's digest
    // before the file exists: a game killed between the two, or a write
    // that fails, leaves at most a digest with no file.
    std::optional<QString>
    save(const std::function<std::optional<QString>(const QByteArray&)>& write);
    // A saved game read from a file whose bytes have this digest: the career
    // in play takes it, and the career it belongs to goes on in the history,
    // or one continued from it begins.
    void load(const SavedGame& saved, const QByteArray& sha256);

    // A left career taken up again where it stood. The career is claimed
    // first; only once the claim has held is the career in play left, then
    // `makeRoom` runs (the screens of the career left go, the statistics
    // screen comes), then the career in play takes the resumed one. The
    // book hears of it once control is back in the event loop, so a long
    // history never holds the statistics back.
    struct Resumed {
        bool bookieWaiting = false;  // its last match left a bookie's call open
    };
    std::variant<Resumed, LoadRefusal>
    resume(history::CareerId id, const std::function<void(const SavedGame&)>& makeRoom);

    // The player walked away from the career: it leaves its place, to be
    // resumed later.
    void leave();

signals:
    // The history was asked to keep an event of the career in play.
    void recorded();

private:
    class Keeper;
    // The career in play's place in the history, its start recorded first when the
    // store could not take it before (a lock held too long, a full disk):
    // one failed write never drops the rest of a career.
    history::CareerId placeOf();

    using Press = PressEnd (*)(CareerRecord&, PressContext&);
    void press(Press play, RandomSource& random, PlayerView& view);
    // Says recorded(), or keeps it for the end of the press under way.
    void tell();

    // A career's start the store could not take: tried again before each
    // later event of the career.
    struct Start {
        HomeDetails home;
        CareerRecord record;
        QByteArray loadedDigest;  // empty for a new career
    };
    // Gives the career the place the store took it at, or keeps its start
    // to try again.
    void started(history::CareerId id, Start start);
    // Runs `write` against the store when the career has a place, then tells.
    template <class Write>
    void forCareer(Write&& write);

    CareerHistory history_;
    CareerInPlay career_;
    std::function<void(const char*)> refused_;
    std::optional<Start> unrecorded_;
    // A press keeps its match before the player sees it; the book and the
    // outlook hear of it once the press is over, as the player then sees it.
    bool pressing_ = false;
    bool recordedInPress_ = false;
};

}  // namespace battenley::ui

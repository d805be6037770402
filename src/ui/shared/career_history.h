// SPDX-License-Identifier: GPL-3.0-or-later
// The game's side of the career history: the store, opened once a run, and
// the events of the career in play written to it.
//
// The screens tell it what happened; it writes to the store and says when it
// has. Nothing here is ever consulted by the rules, nothing shows a box, and
// a store that cannot keep history turns every call into nothing: a career
// plays the same whether or not its history is kept.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "core/career_record.h"
#include "history/history_store.h"
#include "match/press.h"

namespace battenley::ui {

class CareerInPlay;

class CareerHistory {
public:
    // careers.sqlite in the player's application data folder
    // (~/.local/share/Battenley on Linux); needs the application's name set.
    static QString defaultPath();

    // Nothing is opened yet: start-up shows the splash first. `recorded`
    // runs after each event the store was asked to keep.
    CareerHistory(QString path, std::function<void()> recorded);
    ~CareerHistory();
    CareerHistory(const CareerHistory&) = delete;
    CareerHistory& operator=(const CareerHistory&) = delete;

    // Opens the store, once, and marks left the careers an earlier run
    // never closed.
    void open();
    bool isOpen() const { return store_ != nullptr; }
    // The store, opened first when it is not yet.
    history::HistoryStore& store();
    const QString& path() const { return path_; }

    // A club offer accepted: the career starts from its record and home
    // details, and takes its place in the history.
    void careerBegun(CareerInPlay& career);
    // The career's place in the history, its start recorded first when the
    // store could not take it before (a lock held too long, a full disk):
    // one failed write never drops the rest of a career.
    history::CareerId placeOf(CareerInPlay& career);
    // A match drawn, for the career that was in play when its press began
    // (the press may end it), with the record as its boxes will leave it.
    void matchPlayed(history::CareerId career, const CareerRecord& after, const MatchEvents& events,
                     PressEnd end);
    // The player's answer to a bookie's call in that career's last match.
    void bookieAnswered(history::CareerId career, const CareerRecord& after,
                        MatchEvents::Bookie answer, PressEnd end);
    void practised(CareerInPlay& career, int option);
    void batBought(CareerInPlay& career);
    // The career was written to a file whose bytes have this digest.
    void saved(CareerInPlay& career, const QByteArray& sha256);
    // A saved game was loaded into the career: the career it belongs to
    // goes on, or one continued from it begins.
    void loaded(CareerInPlay& career, const QByteArray& sha256);
    // A career taken up again from the history (HistoryStore::resumeCareer)
    // is in play: it takes its place there again. The caller tells of it
    // once the career is on screen, so that a long history read by the
    // Career Book never holds the statistics back.
    void resumed(CareerInPlay& career, history::CareerId id);
    // The player walked away from the career: it leaves its place.
    void left(CareerInPlay& career);

private:
    // Runs `write` against the store when the career has a place, then tells.
    template <class Write>
    void forCareer(CareerInPlay& career, Write&& write);

    // A career's start the store could not take (a lock held too long, a
    // full disk): tried again before each later event of the career, so
    // that one failed write never drops the rest of it.
    struct Start {
        HomeDetails home;
        CareerRecord record;
        QByteArray loadedDigest;  // empty for a new career
    };
    // Gives the career the place the store took it at, or keeps its start
    // to try again.
    void started(CareerInPlay& career, history::CareerId id, Start start);

    QString path_;
    std::function<void()> recorded_;
    std::unique_ptr<history::HistoryStore> store_;
    std::optional<Start> unrecorded_;
};

// The press's keeper for the career at one place in the history: a match is
// kept as soon as it is drawn, so closing the game while its boxes are up
// never plays it again.
class KeptCareer final : public MatchKeeper {
public:
    KeptCareer(CareerHistory& history, history::CareerId place) : history_(history), place_(place)
    {
    }
    void matchDrawn(const CareerRecord& after, const MatchEvents& events, PressEnd end) override
    {
        history_.matchPlayed(place_, after, events, end);
    }
    void bookieAnswered(const CareerRecord& after, const MatchEvents& events, PressEnd end) override
    {
        history_.bookieAnswered(place_, after, events.bookie, end);
    }

private:
    CareerHistory& history_;
    history::CareerId place_;
};

}  // namespace battenley::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's side of the career history: the store, opened once a run, and
// the career in play.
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

    // The career in play; none between careers, when history is not kept,
    // or while the store has yet to take the career's start.
    history::CareerId current() const { return current_; }

    // A club offer accepted: the career starts from this record.
    void careerBegun(const HomeDetails& home, const CareerRecord& record);
    // A press of "Play Next Match" that ran to its end, for the career that
    // was in play when it began (the press may have closed it since); none
    // when the career's start is still to be recorded.
    void matchPlayed(history::CareerId career, const CareerRecord& after, const MatchEvents& events,
                     PressEnd end);
    void practised(int option, const CareerRecord& after);
    void batBought(const CareerRecord& after);
    // The career was written to a file whose bytes have this digest.
    void saved(const QByteArray& sha256);
    // A saved game was loaded: the career it belongs to goes on, or one
    // continued from it begins.
    void loaded(const HomeDetails& home, const CareerRecord& record, const QByteArray& sha256);
    // The player walked away from the career in play.
    void left(const CareerRecord& record);
    // The statistics screen has closed: no career is in play any more.
    void statisticsClosed() { current_ = history::CareerId::None; }

private:
    // Runs `write` against the store when a career is in play, then tells.
    template <class Write>
    void forCurrent(Write&& write);

    // A career's start the store could not take (a lock held too long, a
    // full disk): tried again before each later event of the career, so
    // that one failed write never drops the rest of it.
    struct Start {
        HomeDetails home;
        CareerRecord record;
        QByteArray loadedDigest;  // empty for a new career
    };
    // The career in play, its start recorded first when it was not.
    history::CareerId careerInPlay();
    void started(history::CareerId id, Start start);

    QString path_;
    std::function<void()> recorded_;
    std::unique_ptr<history::HistoryStore> store_;
    history::CareerId current_ = history::CareerId::None;
    std::optional<Start> unrecorded_;
};

}  // namespace battenley::ui

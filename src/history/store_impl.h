// SPDX-License-Identifier: GPL-3.0-or-later
// The store's connection and state, shared by its parts: opening
// (opening.cpp), recording events (recording*.cpp), resuming (resuming.cpp)
// and reading for the book (reading.cpp).
#pragma once

#include <QByteArray>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "history/faults.h"
#include "history/file_identity.h"
#include "history/history_store.h"
#include "history/run_marks.h"

namespace battenley::history {

// A saved game as a step keeps it: its bytes and their SHA-256 digest;
// null both when not known.
struct SavedBytes {
    QVariant digest;
    QVariant bytes;
};
SavedBytes savedBytesOf(const CareerRecord& record, const HomeDetails& home);

// A career's standing for resuming and the saved game it would resume from
// (resuming.cpp).
struct Resumption;

class HistoryStore::Impl {
public:
    Impl(const QString& path, Clock clock);
    ~Impl();

    // Opens, checks, moves aside and brings forward the file (opening.cpp).
    void open();

    bool keeping = false;
    QString problem;
    QString notice;
    // Careers begun or carried on in this run, with the player's details
    // their saved games are written with.
    std::map<std::int64_t, HomeDetails> inProgress;

    // This run's name in the file's claims; empty when no lock could be
    // held for it, and then nothing is claimed.
    QString runName;
    // What a claim of this run is written as (null: none).
    QVariant claim() const { return runName.isEmpty() ? QVariant() : QVariant(runName); }
    // Whether the run that wrote `claimedBy` is still running (this one is).
    bool runAlive(const QVariant& claimedBy);
    // Whether `claimedBy` is this run's claim.
    bool ownClaim(const QVariant& claimedBy) const;

    QDateTime now() const;

    // The statement, prepared on first use (and again after a failed try).
    QSqlQuery& query(const char* sql);
    // Runs a prepared statement; on failure remembers why.
    bool run(QSqlQuery& q);
    // Runs a statement of the file's own (pragmas, the schema's steps).
    bool runText(const QString& sql);

    // One event, all or nothing. `what` names it for the player when it
    // cannot be kept.
    template <typename Body>
    bool transact(const QString& what, Body&& body);
    // One event of a career this run plays, all or nothing, and nothing at
    // all once another copy of the game has taken the career up: then the
    // career is no longer this run's.
    template <typename Body>
    bool transactOnCareer(std::int64_t career, const QString& what, Body&& body);

    // A caller's mistake: nothing written, and said so.
    bool refuse(const QString& what, const QString& why);
    // Whether an event of the career may be written: history is kept, the
    // event is well formed (`wrong` empty, else what is wrong with it) and
    // the career is in play in this run. Refused, and said so, when not.
    bool admits(std::int64_t career, const QString& what, const QString& wrong);
    // One event written after the career's last step: admitted as above,
    // then all or nothing as transactOnCareer, `body` given the career's
    // tip (null: no step yet) and the matches on its line.
    template <typename Body>
    bool writeAtTip(std::int64_t career, const QString& what, const QString& wrong, Body&& body);

    // The career's last step and the number of matches on its line.
    bool tipOf(std::int64_t id, QVariant& tip, std::int64_t& matchNumber);
    // A new step after the career's last one; its id, or 0.
    std::int64_t addStep(std::int64_t career, const QVariant& parent, int kind,
                         std::int64_t matchNumber, const QString& at, const SavedBytes& saved);
    // Only a line's tip keeps its saved game (every step keeps the digest):
    // `bytes` kept at `step` when it holds none, and the saved game of a
    // step no career has for its tip any longer let go.
    bool keepSavedGameAt(const QVariant& step, const QVariant& bytes);
    bool tipLeft(const QVariant& step);
    // A career's row; its id, or 0 (recording.cpp).
    std::int64_t insertCareer(const HomeDetails& home, const CareerRecord& record, Origin origin);
    // Records a saved game, by its digest, as `career` at its step `step`
    // (null: its start) and match number `matchNumber`: taking the digest
    // over from whatever it named before (a save names its file), or only
    // when the digest is new.
    enum class Link { TakeOver, IfNew };
    bool linkSave(const QVariant& digest, std::int64_t career, const QVariant& step,
                  std::int64_t matchNumber, const QString& at, Link how = Link::TakeOver);
    // Bats and practice take the same path: a step, its own row, the
    // career's new figures (recording_spending.cpp).
    template <typename Details>
    bool spend(std::int64_t career, const QString& what, const QString& wrong, int kind,
               const CareerRecord& after, Details&& details);

    void finishAll();
    // The saved game of `after`, for a career of this run (nothing for
    // another: its player's details are not known here).
    SavedBytes savedGameAfter(std::int64_t career, const CareerRecord& after) const;

    // Loading a saved game (recording_saves.cpp): where it was saved, then
    // either a new line beside its career or that career carried on.
    //
    // Where a saved game was saved: its career, the step (null: before the
    // first) and the matches on the line by then.
    struct SavedAt {
        std::int64_t career = 0;
        QVariant step;
        std::int64_t matchNumber = 0;
    };
    // The game saved with this digest: where its save was recorded, or else
    // the first step whose record it holds; nothing when the store never saw
    // it. False when the file could not be read.
    bool findSavedGame(const QByteArray& sha256, std::optional<SavedAt>& found);
    // How the career stands: its ending, the run claiming it and its tip.
    struct CareerState {
        int ending = 0;
        QVariant claimedBy;
        QVariant tip;  // null: no step yet
    };
    std::optional<CareerState> stateOf(std::int64_t career);
    // Whether a load of the game saved at `saved` carries its career on.
    // A career the rules ended, or one another running copy plays, does
    // not, nor does one left elsewhere than where the file was saved.
    bool carriesOn(const SavedAt& saved, const CareerState& career);
    // A new career beside `from`, carrying on from its step `tip` (null:
    // before its first): its line is `from`'s up to there, referred to,
    // not copied. Its id, or 0.
    std::int64_t branch(std::int64_t from, const QVariant& tip, const HomeDetails& home,
                        const CareerRecord& loaded);
    // The career carried on from where the game was saved, its steps off
    // that line superseded, its figures the loaded game's and its totals
    // worked out again. `leftAt` is the tip it had.
    bool carryOn(const SavedAt& saved, const QVariant& leftAt, const HomeDetails& home,
                 const CareerRecord& loaded);
    // Whether the career can be resumed and from what saved game; nothing
    // when the store could not be read (resuming.cpp).
    // Checking only, a career an older store recorded is not rebuilt:
    // whether it could be is told from the figures its line holds.
    enum class Rebuild { Yes, CheckOnly };
    std::optional<Resumption> resumption(std::int64_t id, Rebuild rebuild = Rebuild::Yes);
    // The file's version as it stands; nothing when it cannot be read.
    std::optional<int> versionInside();

    // Why the last statement failed.
    const QSqlError& failed() const { return failed_; }
    void setFailed(const QSqlError& why) { failed_ = why; }

private:
    enum class Opened { Yes, No, Damaged, Foreign };

    // Whether the file this store opened is still the one its name stands
    // for, at the version this game writes: checked where every write
    // begins. When it is not, history stops being kept and problem() says
    // why; nothing when the check itself failed.
    enum class Standing { Ours, Gone, Unknown };
    Standing standing();

    Opened openFile();
    Opened fail(const QString& why);
    bool moveAside(bool foreign);
    bool writeAhead();
    // Takes this run's lock (opening.cpp), clearing the locks of runs that
    // ended without a word; false, with problem saying why, when it cannot.
    bool startRun();
    // Whether the career's row is claimed by another run than this one.
    enum class Claim { Ours, Others, Unknown };
    Claim claimOf(std::int64_t career);
    QString runsFolder() const { return path_ + QStringLiteral(".runs"); }
    // The whole check of the file is made only when it changed since it
    // last passed (opening.cpp): that file's stamp is kept beside it.
    QString checkedPath() const { return path_ + QStringLiteral(".checked"); }
    bool passedBefore() const;
    std::optional<FileStamp> settledStamp() const;
    bool wholeCheckPasses(QSqlQuery& q);
    void rememberPassed(const FileStamp& before) const;
    void checkOnClosing();
    void close();

    QString path_;
    Clock clock_;
    QString connection_;
    QSqlError failed_;
    struct Prepared {
        QSqlQuery query;
        bool ready = false;
    };
    std::map<const char*, Prepared> queries_;
    std::optional<FileIdentity> identity_;  // the file as it was opened
    std::unique_ptr<OwnRunMark> runLock_;
};

// Statements every part uses. A write takes the lock at once, so a busy
// file is found out before anything of the event is written.
extern const char* const kBegin;
extern const char* const kCommit;
extern const char* const kRollback;

// The kinds of step, as written to the file.
inline constexpr int kMatchStep = 1;
inline constexpr int kBatStep = 2;
inline constexpr int kPracticeStep = 3;

// Whether a career's ending, as the file holds it, is one the rules gave:
// it stays with its line, which is never resumed nor carried on.
inline bool endedByRules(int ending)
{
    return ending != static_cast<int>(Ending::InProgress)
        && ending != static_cast<int>(Ending::Left);
}

template <typename Body>
bool HistoryStore::Impl::transact(const QString& what, Body&& body)
{
    if (!keeping)
        return false;
    if (run(query(kBegin))) {
        const Standing stands = standing();
        if (stands == Standing::Ours && body() && run(query(kCommit)))
            return true;
        const QSqlError why = failed_;
        finishAll();
        run(query(kRollback));
        failed_ = why;
        if (stands == Standing::Gone) {
            close();
            return false;
        }
    }
    problem = QStringLiteral("%1 was not added to the career history: %2")
                  .arg(what, reasonFor(failed_, path_));
    return false;
}

template <typename Body>
bool HistoryStore::Impl::transactOnCareer(std::int64_t career, const QString& what, Body&& body)
{
    bool taken = false;
    const bool done = transact(what, [&] {
        const Claim claim = claimOf(career);
        taken = claim == Claim::Others;
        return claim == Claim::Ours && body();
    });
    if (taken) {
        inProgress.erase(career);
        problem = QStringLiteral("%1 was not added to the career history: another copy of "
                                 "Battenley has taken this career up.")
                      .arg(what);
    }
    return done;
}

template <typename Body>
bool HistoryStore::Impl::writeAtTip(std::int64_t career, const QString& what, const QString& wrong,
                                    Body&& body)
{
    if (!admits(career, what, wrong))
        return false;
    return transactOnCareer(career, what, [&] {
        QVariant tip;
        std::int64_t matchNumber = 0;
        return tipOf(career, tip, matchNumber) && body(tip, matchNumber);
    });
}

}  // namespace battenley::history

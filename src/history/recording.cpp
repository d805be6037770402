// SPDX-License-Identifier: GPL-3.0-or-later
// Recording events, each in one transaction: careers begun, ended and left
// here; matches and the bookie's answers (recording_matches.cpp), bats and
// practice (recording_spending.cpp), saves and loads (recording_saves.cpp).
// The statements are in recording_sql.h, what they are given in
// recording_binds.h.
//
// Choices the Career Book depends on:
//
// - Totals. The record's counts start again at every promotion, so a
//   career's matches, runs, catches, fifties, hundreds, high score and worn
//   bats are what it came with (base_*: the record it began with, so zero
//   for a new career and the loaded statistics for one continued from a
//   saved game the store had not seen; no worn bats, which a record does
//   not keep) plus its match rows on the line it is on. A match
//   adds its own figures to them in the transaction that records it; loading
//   a saved game works them out again from the rows.
//
// - Lines. Every match, bat and practice session is a step after the one
//   before it. A saved game remembers the step it was saved at (two files of
//   the same bytes are the same game: the later save names it). Loading it
//   carries the career on from that step: the steps after it are kept but
//   marked superseded, and the career's log and totals are those of the line
//   actually carried on. Loading a later saved game of the same career brings
//   its own line back the same way, so nothing is ever lost.
//
// - Left. A career the player walks away from, or one an earlier run never
//   closed, ends as left. It stays in the hall of fame, resumable; loading
//   the saved game of its last step carries it on and it is in progress
//   again. An earlier saved game of it goes on beside it as a new row, so
//   the line it was left on is never set aside without the player's say.
//
// - Claims. A career in progress belongs to the run of the game playing it:
//   its row names the run (claimed_by), whose lock file in the runs folder
//   shows it is still running (run_marks.h). Another copy starting up marks
//   left only the careers whose run has ended (nobody holds its lock: the
//   process is gone, killed or not). No event is written to a career another
//   run has claimed; one nobody claims (marked left all the same) is put
//   back in progress by this run's next event.
//
// - Rows are lines with their own ending. Loading a saved game whose career
//   ended by the rules, or whose career another running copy plays, starts a
//   new career row beside it, continued from a saved game, its base copied:
//   a branch refers to its parent's line up to the saved step (its tip is
//   that step) and its own steps follow it, so branching writes one row
//   whatever the line's length. A save's link stays with the career it
//   was recorded for; loading it again goes on beside that career again.
//
// - Saved games known at every step. Each step keeps the digest of the
//   saved game its record would be written as, so a file saved at any step
//   is known even when its save was never recorded. Only a line's tip keeps
//   the saved game itself (a career keeps the one it began from): what a
//   resume gives back. A load that carries a career on from an earlier step
//   gives that step the loaded game.
//
// - Failures. A record that cannot be written is rolled back whole, the game
//   goes on, and problem() names what was lost; later events are still tried.
//
// - Durability. Write-ahead logging with synchronous=NORMAL: a killed game
//   loses nothing that was committed; a power cut may lose the last few
//   events but never damages the file.
#include <QSqlQuery>

#include <utility>
#include <vector>

#include "history/recording_binds.h"
#include "history/recording_sql.h"
#include "history/sql_values.h"
#include "history/store_impl.h"
#include "save/saved_game.h"

namespace battenley::history {

bool HistoryStore::Impl::admits(std::int64_t career, const QString& what, const QString& wrong)
{
    if (!keeping)
        return false;
    if (!wrong.isEmpty())
        return refuse(what, wrong);
    if (!inProgress.contains(career))
        return refuse(what, QStringLiteral("career %1 is not in progress.").arg(career));
    return true;
}

SavedBytes HistoryStore::Impl::savedGameAfter(std::int64_t career, const CareerRecord& after) const
{
    const auto found = inProgress.find(career);
    if (found == inProgress.end())
        return {};
    return savedBytesOf(after, found->second);
}

std::int64_t HistoryStore::Impl::insertCareer(const HomeDetails& home, const CareerRecord& record,
                                              Origin origin)
{
    const std::int64_t highScore = wholeOf(record.highScore);
    QSqlQuery& q = query(sql::kInsertCareer);
    bindCareerStart(q, home, record, origin, timeText(now()), claim());
    q.bindValue(QStringLiteral(":highest"), record.level);
    q.bindValue(QStringLiteral(":base_level"), record.level);
    // What the career came with counts as its first figures.
    q.bindValue(QStringLiteral(":base_matches"), record.matches.count());
    q.bindValue(QStringLiteral(":base_runs"), record.totalRuns.count());
    q.bindValue(QStringLiteral(":base_catches"), record.totalCatches.count());
    q.bindValue(QStringLiteral(":base_high"), whole(highScore));
    q.bindValue(QStringLiteral(":base_fifties"), record.fifties.count());
    q.bindValue(QStringLiteral(":base_hundreds"), record.hundreds.count());
    q.bindValue(QStringLiteral(":matches"), record.matches.count());
    q.bindValue(QStringLiteral(":runs"), record.totalRuns.count());
    q.bindValue(QStringLiteral(":catches"), record.totalCatches.count());
    q.bindValue(QStringLiteral(":high"), whole(highScore));
    q.bindValue(QStringLiteral(":fifties"), record.fifties.count());
    q.bindValue(QStringLiteral(":hundreds"), record.hundreds.count());
    q.bindValue(QStringLiteral(":start"), savedBytesOf(record, home).bytes);
    if (!run(q))
        return 0;
    return q.lastInsertId().toLongLong();
}

int HistoryStore::markOpenCareersLeft()
{
    Impl& d = *impl_;
    int marked = 0;
    const bool done = d.transact(QStringLiteral("Closing careers an earlier run left open"), [&] {
        QSqlQuery& open = d.query(sql::kOpenCareers);
        open.bindValue(QStringLiteral(":in_progress"), static_cast<int>(Ending::InProgress));
        if (!d.run(open))
            return false;
        std::vector<std::pair<std::int64_t, QVariant>> open_;
        while (open.next())
            open_.emplace_back(open.value(0).toLongLong(), open.value(1));
        open.finish();
        // Careers another running copy of the game plays are its own.
        std::vector<std::int64_t> earlier;
        for (const auto& [id, claimedBy] : open_)
            if (!d.inProgress.contains(id) && !d.runAlive(claimedBy))
                earlier.push_back(id);
        QSqlQuery& mark = d.query(sql::kMarkLeft);
        mark.bindValue(QStringLiteral(":left"), static_cast<int>(Ending::Left));
        mark.bindValue(QStringLiteral(":in_progress"), static_cast<int>(Ending::InProgress));
        for (const std::int64_t id : earlier) {
            mark.bindValue(QStringLiteral(":id"), whole(id));
            if (!d.run(mark))
                return false;
        }
        marked = static_cast<int>(earlier.size());
        return true;
    });
    return done ? marked : 0;
}

CareerId HistoryStore::beginCareer(const HomeDetails& home, const CareerRecord& record)
{
    Impl& d = *impl_;
    std::int64_t id = 0;
    if (!d.transact(QStringLiteral("This new career"), [&] {
            id = d.insertCareer(home, record, Origin::New);
            if (id == 0)
                return false;
            // A game saved before the first match is this career's too,
            // unless an earlier career began with the very same bytes.
            return d.linkSave(savedBytesOf(record, home).digest, id, QVariant(), 0,
                              timeText(d.now()), Impl::Link::IfNew);
        }))
        return CareerId::None;
    d.inProgress[id] = home;
    return CareerId{id};
}

bool HistoryStore::endCareer(CareerId id, Ending ending, const CareerRecord& record)
{
    Impl& d = *impl_;
    const QString what = QStringLiteral("The end of this career");
    const auto career = static_cast<std::int64_t>(id);
    const QString wrong =
        ending == Ending::InProgress ? QStringLiteral("\"in progress\" is no ending.") : QString();
    if (!d.admits(career, what, wrong))
        return false;
    const bool done = d.transactOnCareer(career, what, [&] {
        const QString at = timeText(d.now());
        QSqlQuery& q = d.query(sql::kEnd);
        bindFigures(q, record);
        q.bindValue(QStringLiteral(":level2"), record.level);
        q.bindValue(QStringLiteral(":ending"), static_cast<int>(ending));
        q.bindValue(QStringLiteral(":at"), at);
        q.bindValue(QStringLiteral(":at2"), at);
        q.bindValue(QStringLiteral(":id"), whole(career));
        return d.run(q);
    });
    // Left is left, even when the file could not say so: the career is no
    // longer this run's to play, and can be resumed again.
    if (done || ending == Ending::Left)
        d.inProgress.erase(career);
    return done;
}

}  // namespace battenley::history

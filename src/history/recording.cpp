// SPDX-License-Identifier: GPL-3.0-or-later
// Recording events: careers, matches, spending, saves and loads, each in one
// transaction.
//
// Choices the Career Book depends on:
//
// - Totals. The record's counts start again at every promotion, so a
//   career's matches, runs, catches, fifties, hundreds and high score are
//   what it came with (base_*: the record it began with, so zero for a new
//   career and the loaded statistics for one continued from a saved game the
//   store had not seen) plus its match rows on the line it is on. A match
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

#include <vector>

#include "career/spending.h"
#include "history/schema.h"
#include "history/sql_values.h"
#include "history/store_impl.h"
#include "save/saved_game.h"

namespace battenley::history {
namespace {

// A new career row's columns, in the order both ways of filling one give
// them.
#define BATTENLEY_INSERT_CAREER \
    "INSERT INTO careers (player_name, city, state, country, team, started_at, updated_at," \
    " ending, origin, level, highest_level, skill, rating, balance," \
    " base_level, base_matches, base_runs, base_catches, base_high_score," \
    " base_fifties, base_hundreds," \
    " matches, runs, catches, high_score, fifties, hundreds, claimed_by, start_saved_game)"

constexpr const char* kInsertCareer = BATTENLEY_INSERT_CAREER R"sql(
VALUES (:name, :city, :state, :country, :team, :started, :updated,
        0, :origin, :level, :highest, :skill, :rating, :balance,
        :base_level, :base_matches, :base_runs, :base_catches, :base_high,
        :base_fifties, :base_hundreds,
        :matches, :runs, :catches, :high, :fifties, :hundreds, :claim, :start))sql";

constexpr const char* kInsertMatch = R"sql(
INSERT INTO matches (step_id, score, catches, level, skill, rating, balance, bat_percentage,
                     report_line, promoted, new_high_score, thousand_runs, bat_worn_out, bookie)
VALUES (:step, :score, :catches, :level, :skill, :rating, :balance, :bat,
        :line, :promoted, :high, :thousand, :worn, :bookie))sql";

// A match adds its own figures to the career's totals.
constexpr const char* kAddMatch = R"sql(
UPDATE careers SET
    team = :team, updated_at = :at, level = :level, highest_level = max(highest_level, :level2),
    skill = :skill, rating = :rating, balance = :balance,
    matches = matches + 1, runs = runs + :score, catches = catches + :catches,
    high_score = max(high_score, :score2), fifties = fifties + :fifty,
    hundreds = hundreds + :hundred,
    tip_step = :step, ending = :ending, ended_at = :ended, claimed_by = :claim
WHERE id = :id)sql";

// The answer goes to the match that brought the call, only while it is open
// and only when that match is the career's last step.
constexpr const char* kAnswerBookie = R"sql(
UPDATE matches SET bookie = :bookie, balance = :balance
WHERE step_id = :step AND bookie = 3
  AND step_id = (SELECT tip_step FROM careers WHERE id = :id))sql";

constexpr const char* kStepKeeps =
    "UPDATE steps SET saved_game = :bytes, digest = :digest WHERE id = :id";

constexpr const char* kAnswerInCareer = R"sql(
UPDATE careers SET
    balance = :balance, updated_at = :at, ending = :ending, ended_at = :ended, claimed_by = :claim
WHERE id = :id)sql";

constexpr const char* kInsertPurchase = R"sql(
INSERT INTO purchases (step_id, price, skill, balance)
VALUES (:step, :price, :skill, :balance))sql";

constexpr const char* kInsertPractice = R"sql(
INSERT INTO practice (step_id, practice_option, price, skill_gain, skill, balance)
VALUES (:step, :option, :price, :gain, :skill, :balance))sql";

// Spending changes the career's figures and moves its line on.
constexpr const char* kAddSpending = R"sql(
UPDATE careers SET
    skill = :skill, rating = :rating, balance = :balance, updated_at = :at,
    tip_step = :step, ending = 0, ended_at = NULL, claimed_by = :claim
WHERE id = :id)sql";

// A later save of the same bytes by the same career names its later step;
// the link never moves to another career.
constexpr const char* kSave = R"sql(
INSERT INTO saved_games (digest, career_id, step_id, match_number, saved_at)
VALUES (:digest, :career, :step, :number, :at)
ON CONFLICT (digest) DO UPDATE SET
    step_id = excluded.step_id, match_number = excluded.match_number,
    saved_at = excluded.saved_at
WHERE saved_games.career_id = excluded.career_id)sql";

// The saved game a new career starts from: two careers begun alike start
// from the same bytes, and the first keeps them.
constexpr const char* kSaveIfNew = R"sql(
INSERT INTO saved_games (digest, career_id, step_id, match_number, saved_at)
VALUES (:digest, :career, :step, :number, :at)
ON CONFLICT (digest) DO NOTHING)sql";

constexpr const char* kTouch = R"sql(
UPDATE careers SET updated_at = :at, ending = 0, ended_at = NULL, claimed_by = :claim
WHERE id = :id)sql";

constexpr const char* kEnd = R"sql(
UPDATE careers SET
    team = :team, level = :level, highest_level = max(highest_level, :level2),
    skill = :skill, rating = :rating, balance = :balance,
    ending = :ending, ended_at = :at, updated_at = :at2, claimed_by = NULL
WHERE id = :id)sql";

constexpr const char* kFindSave = R"sql(
SELECT career_id, step_id, match_number FROM saved_games WHERE digest = :digest)sql";

// A file saved at a step whose save was never recorded: the first step
// whose record it holds, the original career's rather than a copy an older
// store made of its line.
constexpr const char* kFindStep = R"sql(
SELECT career_id, id, match_number FROM steps WHERE digest = :digest
ORDER BY id LIMIT 1)sql";

constexpr const char* kCareerState =
    "SELECT ending, claimed_by, tip_step FROM careers WHERE id = :id";

// A new line beside a career: its own row, with what the career came with.
constexpr const char* kBranchCareer = BATTENLEY_INSERT_CAREER R"sql(
SELECT :name, :city, :state, :country, :team, :started, :updated,
       0, 1, :level, base_level, :skill, :rating, :balance,
       base_level, base_matches, base_runs, base_catches, base_high_score,
       base_fifties, base_hundreds,
       base_matches, base_runs, base_catches, base_high_score, base_fifties, base_hundreds,
       :claim, start_saved_game
FROM careers WHERE id = :from)sql";

constexpr const char* kSetTip = "UPDATE careers SET tip_step = :tip WHERE id = :id";

// Where a new line parted from the career it goes on beside, numbered as
// the statistics screen numbers that career's matches.
constexpr const char* kSetBranchPoint = R"sql(
UPDATE careers SET
    branched_from = :from,
    branched_at_match = (SELECT base_matches FROM careers WHERE id = :from2)
        + coalesce((SELECT match_number FROM steps WHERE id = :tip), 0)
WHERE id = :id)sql";

// The career's own steps off the line it carries on are superseded, those
// on it (the saved game's step and every one before it) live again.
constexpr const char* kSupersedeOff = BATTENLEY_RUNS_TO_TIP R"sql(
UPDATE steps SET superseded = 1
WHERE career_id = :career AND superseded = 0
  AND id NOT IN (SELECT s.id FROM)sql" BATTENLEY_LINE_STEPS ")";

constexpr const char* kRestoreLine = BATTENLEY_RUNS_TO_TIP R"sql(
UPDATE steps SET superseded = 0
WHERE career_id = :career AND superseded = 1
  AND id IN (SELECT s.id FROM)sql" BATTENLEY_LINE_STEPS ")";

constexpr const char* kCarryOn = R"sql(
UPDATE careers SET
    tip_step = :tip, ending = 0, ended_at = NULL, updated_at = :at,
    team = :team, level = :level, skill = :skill, rating = :rating, balance = :balance,
    claimed_by = :claim
WHERE id = :id)sql";

// The totals worked out again from the base and the rows of the line
// ending at :tip.
constexpr const char* kRecount = BATTENLEY_RUNS_TO_TIP R"sql(
UPDATE careers SET
    (matches, runs, catches, high_score, fifties, hundreds, highest_level) = (
        SELECT careers.base_matches + count(m.step_id),
               careers.base_runs + coalesce(sum(m.score), 0),
               careers.base_catches + coalesce(sum(m.catches), 0),
               max(careers.base_high_score, coalesce(max(m.score), careers.base_high_score)),
               careers.base_fifties + coalesce(sum(m.score >= 50), 0),
               careers.base_hundreds + coalesce(sum(m.score >= 100), 0),
               max(careers.base_level, careers.level, coalesce(max(m.level), 0))
        FROM)sql" BATTENLEY_LINE_STEPS R"sql(JOIN matches AS m ON m.step_id = s.id)
WHERE id = :id)sql";

constexpr const char* kOpenCareers = "SELECT id, claimed_by FROM careers WHERE ending = 0";

// An earlier run's career ends when it was last played.
constexpr const char* kMarkLeft = R"sql(
UPDATE careers SET ending = 6, ended_at = updated_at, claimed_by = NULL
WHERE id = :id AND ending = 0)sql";

// Whether an ending is one the rules gave, which stays with its line.
bool isFinal(int ending)
{
    return ending != static_cast<int>(Ending::InProgress)
        && ending != static_cast<int>(Ending::Left);
}

// What every new career row begins with: the player, the team, the time,
// the figures the record shows and the run that claims it.
void bindCareerStart(QSqlQuery& q, const HomeDetails& home, const CareerRecord& record,
                     const QString& at, const QVariant& claim)
{
    q.bindValue(QStringLiteral(":name"), bytesOf(home.name));
    q.bindValue(QStringLiteral(":city"), bytesOf(home.city));
    q.bindValue(QStringLiteral(":state"), bytesOf(home.state));
    q.bindValue(QStringLiteral(":country"), bytesOf(home.country));
    q.bindValue(QStringLiteral(":team"), bytesOf(record.teamName));
    q.bindValue(QStringLiteral(":started"), at);
    q.bindValue(QStringLiteral(":updated"), at);
    q.bindValue(QStringLiteral(":level"), record.level);
    q.bindValue(QStringLiteral(":skill"), bytesOf(record.skill.text()));
    q.bindValue(QStringLiteral(":rating"), bytesOf(record.rating.text()));
    q.bindValue(QStringLiteral(":balance"), bytesOf(record.balance.text()));
    q.bindValue(QStringLiteral(":claim"), claim);
}

// How a press left the career's row: in progress and claimed by this run,
// or ended at `at` and claimed by nobody.
void bindEnding(QSqlQuery& q, std::optional<Ending> ending, const QString& at,
                const QVariant& claim)
{
    q.bindValue(QStringLiteral(":ending"), static_cast<int>(ending.value_or(Ending::InProgress)));
    q.bindValue(QStringLiteral(":ended"), ending ? QVariant(at) : QVariant());
    q.bindValue(QStringLiteral(":claim"), ending ? QVariant() : claim);
}

}  // namespace

bool HistoryStore::Impl::linkSave(const QVariant& digest, std::int64_t career, const QVariant& step,
                                  std::int64_t matchNumber, const QString& at, Link how)
{
    QSqlQuery& link = query(how == Link::TakeOver ? kSave : kSaveIfNew);
    link.bindValue(QStringLiteral(":digest"), digest);
    link.bindValue(QStringLiteral(":career"), whole(career));
    link.bindValue(QStringLiteral(":step"), step);
    link.bindValue(QStringLiteral(":number"), whole(matchNumber));
    link.bindValue(QStringLiteral(":at"), at);
    return run(link);
}

SavedBytes HistoryStore::Impl::savedGameAfter(std::int64_t career, const CareerRecord& after) const
{
    const auto found = inProgress.find(career);
    if (found == inProgress.end())
        return {};
    return savedBytesOf(after, found->second);
}

std::int64_t HistoryStore::Impl::branch(std::int64_t from, const QVariant& tip,
                                        const HomeDetails& home, const CareerRecord& loaded)
{
    const QString at = timeText(now());
    QSqlQuery& career = query(kBranchCareer);
    bindCareerStart(career, home, loaded, at, claim());
    career.bindValue(QStringLiteral(":from"), whole(from));
    if (!run(career))
        return 0;
    const std::int64_t id = career.lastInsertId().toLongLong();
    QSqlQuery& setTip = query(kSetTip);
    setTip.bindValue(QStringLiteral(":tip"), tip);
    setTip.bindValue(QStringLiteral(":id"), whole(id));
    QSqlQuery& branchPoint = query(kSetBranchPoint);
    branchPoint.bindValue(QStringLiteral(":from"), whole(from));
    branchPoint.bindValue(QStringLiteral(":from2"), whole(from));
    branchPoint.bindValue(QStringLiteral(":tip"), tip);
    branchPoint.bindValue(QStringLiteral(":id"), whole(id));
    QSqlQuery& recount = query(kRecount);
    recount.bindValue(QStringLiteral(":tip"), tip);
    recount.bindValue(QStringLiteral(":id"), whole(id));
    if (!run(setTip) || !run(branchPoint) || !keepSavedGameAt(tip, savedBytesOf(loaded, home).bytes)
        || !run(recount))
        return 0;
    return id;
}

std::int64_t HistoryStore::Impl::insertCareer(const HomeDetails& home, const CareerRecord& record,
                                              Origin origin)
{
    const QString at = timeText(now());
    const std::int64_t highScore = wholeOf(record.highScore);
    QSqlQuery& q = query(kInsertCareer);
    bindCareerStart(q, home, record, at, claim());
    q.bindValue(QStringLiteral(":origin"), static_cast<int>(origin));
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
        QSqlQuery& open = d.query(kOpenCareers);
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
        QSqlQuery& mark = d.query(kMarkLeft);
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

Continuation HistoryStore::continueSavedGame(const HomeDetails& home, const CareerRecord& loaded,
                                             const QByteArray& sha256)
{
    Impl& d = *impl_;
    const QString what = QStringLiteral("The loaded game");
    if (!d.keeping)
        return {};
    if (sha256.size() != 32) {
        d.refuse(what, QStringLiteral("its digest is not a SHA-256 digest (32 bytes)."));
        return {};
    }
    Continuation result;
    const bool done = d.transact(what, [&] {
        result = {};
        QSqlQuery& find = d.query(kFindSave);
        find.bindValue(QStringLiteral(":digest"), sha256);
        if (!d.run(find))
            return false;
        bool known = find.next();
        std::int64_t id = known ? find.value(0).toLongLong() : 0;
        QVariant tip = known ? find.value(1) : QVariant();
        std::int64_t number = known ? find.value(2).toLongLong() : 0;
        find.finish();
        if (!known) {
            QSqlQuery& step = d.query(kFindStep);
            step.bindValue(QStringLiteral(":digest"), sha256);
            if (!d.run(step))
                return false;
            known = step.next();
            if (known) {
                id = step.value(0).toLongLong();
                tip = step.value(1);
                number = step.value(2).toLongLong();
            }
            step.finish();
        }
        if (!known) {
            // A file the store never saw: a career of its own, which the
            // file now names, so that loading it again carries that one on.
            id = d.insertCareer(home, loaded, Origin::ContinuedFromSavedGame);
            result.id = CareerId{id};
            if (id == 0)
                return false;
            return d.linkSave(sha256, id, QVariant(), 0, timeText(d.now()));
        }
        result = {CareerId{id}, true, number};

        // A career that ended by the rules keeps its ending, and one that
        // another running copy of the game plays stays that copy's. One
        // left behind (by the player, or a run that ended) keeps the line
        // it was left on, resumable, unless the file was saved at its end:
        // the game carries on along a new line beside it, which the file
        // then names.
        QSqlQuery& state = d.query(kCareerState);
        state.bindValue(QStringLiteral(":id"), whole(id));
        if (!d.run(state))
            return false;
        if (!state.next()) {
            d.setFailed(QSqlError(QStringLiteral("no such career"), {}, QSqlError::StatementError));
            return false;
        }
        const int ending = state.value(0).toInt();
        const QVariant claimedBy = state.value(1);
        const QVariant leftAt = state.value(2);
        state.finish();
        const bool inPlayHere = d.inProgress.contains(id);
        const bool ownedElsewhere = ending == static_cast<int>(Ending::InProgress) && !inPlayHere
            && !d.ownClaim(claimedBy) && d.runAlive(claimedBy);
        const bool savedAtItsEnd =
            leftAt.isNull() == tip.isNull() && leftAt.toLongLong() == tip.toLongLong();
        const bool laterLineLeft = !inPlayHere && !savedAtItsEnd;
        if (isFinal(ending) || ownedElsewhere || laterLineLeft) {
            const std::int64_t beside = d.branch(id, tip, home, loaded);
            if (beside == 0)
                return false;
            result.id = CareerId{beside};
            // The file stays its own career's; one the store had not
            // linked yet names the step it was found at.
            return d.linkSave(sha256, id, tip, number, timeText(d.now()), Impl::Link::IfNew);
        }

        QSqlQuery& supersede = d.query(kSupersedeOff);
        supersede.bindValue(QStringLiteral(":tip"), tip);
        supersede.bindValue(QStringLiteral(":career"), whole(id));
        QSqlQuery& restore = d.query(kRestoreLine);
        restore.bindValue(QStringLiteral(":tip"), tip);
        restore.bindValue(QStringLiteral(":career"), whole(id));
        QSqlQuery& carryOn = d.query(kCarryOn);
        carryOn.bindValue(QStringLiteral(":tip"), tip);
        carryOn.bindValue(QStringLiteral(":at"), timeText(d.now()));
        carryOn.bindValue(QStringLiteral(":team"), bytesOf(loaded.teamName));
        carryOn.bindValue(QStringLiteral(":level"), loaded.level);
        carryOn.bindValue(QStringLiteral(":skill"), bytesOf(loaded.skill.text()));
        carryOn.bindValue(QStringLiteral(":rating"), bytesOf(loaded.rating.text()));
        carryOn.bindValue(QStringLiteral(":balance"), bytesOf(loaded.balance.text()));
        carryOn.bindValue(QStringLiteral(":claim"), d.claim());
        carryOn.bindValue(QStringLiteral(":id"), whole(id));
        QSqlQuery& recount = d.query(kRecount);
        recount.bindValue(QStringLiteral(":tip"), tip);
        recount.bindValue(QStringLiteral(":id"), whole(id));
        return d.run(supersede) && d.run(restore) && d.run(carryOn)
            && d.keepSavedGameAt(tip, savedBytesOf(loaded, home).bytes) && d.tipLeft(leftAt)
            && d.run(recount);
    });
    if (!done)
        return {};
    d.inProgress[static_cast<std::int64_t>(result.id)] = home;
    return result;
}

bool HistoryStore::recordMatch(CareerId id, const CareerRecord& after, const MatchEvents& events,
                               PressEnd end)
{
    Impl& d = *impl_;
    const QString what = QStringLiteral("This match");
    const auto career = static_cast<std::int64_t>(id);
    if (!d.keeping)
        return false;
    if (!d.inProgress.contains(career))
        return d.refuse(what, QStringLiteral("career %1 is not in progress.").arg(career));
    const std::optional<Ending> ending = endingOf(end);
    const bool done = d.transactOnCareer(career, what, [&] {
        QVariant tip;
        std::int64_t number = 0;
        if (!d.tipOf(career, tip, number))
            return false;
        const QDateTime now = d.now();
        const QString at = timeText(now);
        const std::int64_t step =
            d.addStep(career, tip, kMatchStep, number + 1, at, d.savedGameAfter(career, after));
        if (step == 0)
            return false;
        const std::int64_t score = wholeOf(after.matchScore);
        const std::int64_t catches = wholeOf(after.matchCatches);

        QSqlQuery& match = d.query(kInsertMatch);
        match.bindValue(QStringLiteral(":step"), whole(step));
        match.bindValue(QStringLiteral(":score"), whole(score));
        match.bindValue(QStringLiteral(":catches"), whole(catches));
        match.bindValue(QStringLiteral(":level"), after.level);
        match.bindValue(QStringLiteral(":skill"), bytesOf(after.skill.text()));
        match.bindValue(QStringLiteral(":rating"), bytesOf(after.rating.text()));
        match.bindValue(QStringLiteral(":balance"), bytesOf(after.balance.text()));
        match.bindValue(QStringLiteral(":bat"), bytesOf(after.batPercentage.text()));
        match.bindValue(QStringLiteral(":line"), bytesOf(events.reportLine));
        match.bindValue(QStringLiteral(":promoted"), flag(events.promoted));
        match.bindValue(QStringLiteral(":high"), flag(events.newHighScore));
        match.bindValue(QStringLiteral(":thousand"), flag(events.thousandRuns));
        match.bindValue(QStringLiteral(":worn"), flag(events.batWornOut));
        match.bindValue(QStringLiteral(":bookie"), static_cast<int>(events.bookie));
        if (!d.run(match))
            return false;

        QSqlQuery& totals = d.query(kAddMatch);
        totals.bindValue(QStringLiteral(":team"), bytesOf(after.teamName));
        totals.bindValue(QStringLiteral(":at"), at);
        totals.bindValue(QStringLiteral(":level"), after.level);
        totals.bindValue(QStringLiteral(":level2"), after.level);
        totals.bindValue(QStringLiteral(":skill"), bytesOf(after.skill.text()));
        totals.bindValue(QStringLiteral(":rating"), bytesOf(after.rating.text()));
        totals.bindValue(QStringLiteral(":balance"), bytesOf(after.balance.text()));
        totals.bindValue(QStringLiteral(":score"), whole(score));
        totals.bindValue(QStringLiteral(":catches"), whole(catches));
        totals.bindValue(QStringLiteral(":score2"), whole(score));
        totals.bindValue(QStringLiteral(":fifty"), score >= 50 ? 1 : 0);
        totals.bindValue(QStringLiteral(":hundred"), score >= 100 ? 1 : 0);
        totals.bindValue(QStringLiteral(":step"), whole(step));
        bindEnding(totals, ending, at, d.claim());
        totals.bindValue(QStringLiteral(":id"), whole(career));
        return d.run(totals) && d.tipLeft(tip);
    });
    if (done && ending)
        d.inProgress.erase(career);
    return done;
}

template <typename Details>
bool HistoryStore::Impl::spend(std::int64_t career, const QString& what, int kind,
                               const CareerRecord& after, Details&& details)
{
    if (!keeping)
        return false;
    if (!inProgress.contains(career))
        return refuse(what, QStringLiteral("career %1 is not in progress.").arg(career));
    return transactOnCareer(career, what, [&] {
        QVariant tip;
        std::int64_t number = 0;
        if (!tipOf(career, tip, number))
            return false;
        const QString at = timeText(now());
        const std::int64_t step =
            addStep(career, tip, kind, number, at, savedGameAfter(career, after));
        if (step == 0 || !details(step))
            return false;
        QSqlQuery& q = query(kAddSpending);
        q.bindValue(QStringLiteral(":skill"), bytesOf(after.skill.text()));
        q.bindValue(QStringLiteral(":rating"), bytesOf(after.rating.text()));
        q.bindValue(QStringLiteral(":balance"), bytesOf(after.balance.text()));
        q.bindValue(QStringLiteral(":at"), at);
        q.bindValue(QStringLiteral(":step"), whole(step));
        q.bindValue(QStringLiteral(":claim"), claim());
        q.bindValue(QStringLiteral(":id"), whole(career));
        return run(q) && tipLeft(tip);
    });
}

bool HistoryStore::recordBatPurchase(CareerId id, const CareerRecord& after)
{
    Impl& d = *impl_;
    return d.spend(static_cast<std::int64_t>(id), QStringLiteral("This bat purchase"), kBatStep,
                   after, [&](std::int64_t step) {
                       QSqlQuery& q = d.query(kInsertPurchase);
                       q.bindValue(QStringLiteral(":step"), whole(step));
                       q.bindValue(QStringLiteral(":price"), kBatPrice);
                       q.bindValue(QStringLiteral(":skill"), bytesOf(after.skill.text()));
                       q.bindValue(QStringLiteral(":balance"), bytesOf(after.balance.text()));
                       return d.run(q);
                   });
}

bool HistoryStore::recordPractice(CareerId id, int option, const CareerRecord& after)
{
    Impl& d = *impl_;
    const QString what = QStringLiteral("This practice session");
    if (!d.keeping)
        return false;
    if (option < 0 || option >= static_cast<int>(kPracticeOptions.size()))
        return d.refuse(what, QStringLiteral("there is no practice option %1.").arg(option));
    const PracticeOption& chosen = kPracticeOptions[static_cast<std::size_t>(option)];
    return d.spend(static_cast<std::int64_t>(id), what, kPracticeStep, after,
                   [&](std::int64_t step) {
                       QSqlQuery& q = d.query(kInsertPractice);
                       q.bindValue(QStringLiteral(":step"), whole(step));
                       q.bindValue(QStringLiteral(":option"), option);
                       q.bindValue(QStringLiteral(":price"), chosen.price);
                       q.bindValue(QStringLiteral(":gain"), chosen.gain);
                       q.bindValue(QStringLiteral(":skill"), bytesOf(after.skill.text()));
                       q.bindValue(QStringLiteral(":balance"), bytesOf(after.balance.text()));
                       return d.run(q);
                   });
}

bool HistoryStore::recordSave(CareerId id, const QByteArray& sha256)
{
    Impl& d = *impl_;
    const QString what = QStringLiteral("This saved game");
    const auto career = static_cast<std::int64_t>(id);
    if (!d.keeping)
        return false;
    if (sha256.size() != 32)
        return d.refuse(what, QStringLiteral("its digest is not a SHA-256 digest (32 bytes)."));
    if (!d.inProgress.contains(career))
        return d.refuse(what, QStringLiteral("career %1 is not in progress.").arg(career));
    return d.transactOnCareer(career, what, [&] {
        QVariant tip;
        std::int64_t number = 0;
        if (!d.tipOf(career, tip, number))
            return false;
        const QString at = timeText(d.now());
        if (!d.linkSave(sha256, career, tip, number, at))
            return false;
        QSqlQuery& touch = d.query(kTouch);
        touch.bindValue(QStringLiteral(":at"), at);
        touch.bindValue(QStringLiteral(":claim"), d.claim());
        touch.bindValue(QStringLiteral(":id"), whole(career));
        return d.run(touch);
    });
}

bool HistoryStore::endCareer(CareerId id, Ending ending, const CareerRecord& record)
{
    Impl& d = *impl_;
    const QString what = QStringLiteral("The end of this career");
    const auto career = static_cast<std::int64_t>(id);
    if (!d.keeping)
        return false;
    if (ending == Ending::InProgress)
        return d.refuse(what, QStringLiteral("\"in progress\" is no ending."));
    if (!d.inProgress.contains(career))
        return d.refuse(what, QStringLiteral("career %1 is not in progress.").arg(career));
    const bool done = d.transactOnCareer(career, what, [&] {
        const QString at = timeText(d.now());
        QSqlQuery& q = d.query(kEnd);
        q.bindValue(QStringLiteral(":team"), bytesOf(record.teamName));
        q.bindValue(QStringLiteral(":level"), record.level);
        q.bindValue(QStringLiteral(":level2"), record.level);
        q.bindValue(QStringLiteral(":skill"), bytesOf(record.skill.text()));
        q.bindValue(QStringLiteral(":rating"), bytesOf(record.rating.text()));
        q.bindValue(QStringLiteral(":balance"), bytesOf(record.balance.text()));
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

bool HistoryStore::recordBookieAnswer(CareerId id, const CareerRecord& after,
                                      MatchEvents::Bookie answer, PressEnd end)
{
    Impl& d = *impl_;
    const QString what = QStringLiteral("The answer to the bookie");
    const auto career = static_cast<std::int64_t>(id);
    if (!d.keeping)
        return false;
    if (answer != MatchEvents::Bookie::Refused && answer != MatchEvents::Bookie::Taken)
        return d.refuse(what, QStringLiteral("it is neither a refusal nor the money taken."));
    if (!d.inProgress.contains(career))
        return d.refuse(what, QStringLiteral("career %1 is not in progress.").arg(career));
    const std::optional<Ending> ending = endingOf(end);
    const bool done = d.transactOnCareer(career, what, [&] {
        QVariant tip;
        std::int64_t number = 0;
        if (!d.tipOf(career, tip, number))
            return false;
        QSqlQuery& answered = d.query(kAnswerBookie);
        answered.bindValue(QStringLiteral(":bookie"), static_cast<int>(answer));
        answered.bindValue(QStringLiteral(":balance"), bytesOf(after.balance.text()));
        answered.bindValue(QStringLiteral(":step"), tip);
        answered.bindValue(QStringLiteral(":id"), whole(career));
        if (!d.run(answered))
            return false;
        if (answered.numRowsAffected() != 1) {
            d.setFailed(QSqlError(QStringLiteral("the match of that call was not kept"), {},
                                  QSqlError::StatementError));
            return false;
        }
        const SavedBytes saved = d.savedGameAfter(career, after);
        QSqlQuery& keeps = d.query(kStepKeeps);
        keeps.bindValue(QStringLiteral(":bytes"), saved.bytes);
        keeps.bindValue(QStringLiteral(":digest"), saved.digest);
        keeps.bindValue(QStringLiteral(":id"), tip);
        const QString at = timeText(d.now());
        QSqlQuery& careerRow = d.query(kAnswerInCareer);
        careerRow.bindValue(QStringLiteral(":balance"), bytesOf(after.balance.text()));
        careerRow.bindValue(QStringLiteral(":at"), at);
        bindEnding(careerRow, ending, at, d.claim());
        careerRow.bindValue(QStringLiteral(":id"), whole(career));
        return d.run(keeps) && d.run(careerRow);
    });
    if (done && ending)
        d.inProgress.erase(career);
    return done;
}

}  // namespace battenley::history

// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a career up again from its last recorded step.
//
// - What is given back. A line's tip keeps the saved game its record would
//   be written as (a career keeps the one it began from), so the career
//   comes back byte for byte as "Save Game" would have written it then.
//
// - Older stores. Steps recorded before they kept their saved games hold
//   none. Such a career is rebuilt from its last match's figures, and the
//   bats and practice after it, when they are all known: the record's level
//   counts start again at every promotion, so they are the matches after
//   the last promotion, or the whole line of a career that began at the
//   club. Otherwise it cannot be resumed, and the check says so. The check
//   (the book asks it at every selection) only looks for the matches the
//   rebuilding needs; the resume itself reads the line. A rebuilt saved
//   game is kept in its step, so the career's saves are known from then on.
//
// - Who may resume. A career left (by the player, or by a run that ended
//   without closing it). One the rules ended stays ended; one a running
//   copy of the game plays, this one or another, is that copy's.
#include <QSqlQuery>

#include <algorithm>
#include <variant>
#include <vector>

#include "career/progression.h"
#include "core/number_rounding.h"
#include "history/recording_binds.h"
#include "history/recording_sql.h"
#include "history/schema.h"
#include "history/sql_values.h"
#include "history/store_impl.h"
#include "save/saved_game.h"

namespace battenley::history {
namespace {

constexpr const char* kResumeState = R"sql(
SELECT c.ending, c.claimed_by, c.tip_step, c.start_saved_game, s.saved_game, c.origin,
       c.player_name, c.city, c.state, c.country, c.team
FROM careers AS c LEFT JOIN steps AS s ON s.id = c.tip_step
WHERE c.id = :id)sql";

// The line that ends at the tip, with what each step left behind, first first.
constexpr const char* kLineFigures = BATTENLEY_RUNS_TO_TIP R"sql(
SELECT s.kind, m.score, m.catches, m.level, m.skill, m.rating, m.balance, m.bat_percentage,
       m.promoted, coalesce(p.skill, r.skill), coalesce(p.balance, r.balance)
FROM)sql" BATTENLEY_LINE_STEPS R"sql(
LEFT JOIN matches AS m ON m.step_id = s.id
LEFT JOIN purchases AS p ON p.step_id = s.id
LEFT JOIN practice AS r ON r.step_id = s.id
ORDER BY s.id)sql";

// What rebuilding needs of the line: a match, and unless the career began
// at the club, a promotion that started the statistics again.
constexpr const char* kLineHasMatch =
    BATTENLEY_RUNS_TO_TIP "SELECT 1 FROM" BATTENLEY_LINE_STEPS "WHERE s.kind = 1 LIMIT 1";
constexpr const char* kLineHasReset = BATTENLEY_RUNS_TO_TIP
    "SELECT 1 FROM" BATTENLEY_LINE_STEPS
    "JOIN matches AS m ON m.step_id = s.id WHERE m.promoted <> 0 AND m.level < 4 LIMIT 1";

constexpr const char* kBookieWaiting = R"sql(
SELECT m.bookie FROM careers AS c JOIN matches AS m ON m.step_id = c.tip_step
WHERE c.id = :id)sql";

constexpr const char* kTakeUp = R"sql(
UPDATE careers SET ending = :ending, ended_at = :ended, claimed_by = :claim, updated_at = :at
WHERE id = :id)sql";

QString endedBecause(int ending)
{
    switch (static_cast<Ending>(ending)) {
    case Ending::NoMoneyForBat: return QStringLiteral("the bat wore out with no money for another");
    case Ending::SkillExhausted: return QStringLiteral("the player's skill ran out");
    case Ending::Fired: return QStringLiteral("the player was fired");
    case Ending::FoundGuilty: return QStringLiteral("the player was found guilty");
    case Ending::Retired: return QStringLiteral("the player retired");
    case Ending::InProgress:
    case Ending::Left: break;
    }
    return QStringLiteral("the rules ended it");
}

ResumeCheck barred(ResumeCheck::Bar bar, const QString& why)
{
    return {bar, QStringLiteral("This career cannot be resumed: %1").arg(why)};
}

// One step of the line as far as a rebuilt record needs it.
struct StepFigures {
    int kind = 0;
    std::int64_t score = 0;
    std::int64_t catches = 0;
    int level = kClubLevel;
    std::string skill;
    std::string rating;
    std::string balance;
    std::string bat;
    bool promoted = false;
    std::string spentSkill;
    std::string spentBalance;
};

}  // namespace

// What the store knows of a career's chance to be resumed, and the saved
// game it would resume from.
struct Resumption {
    ResumeCheck check;
    QVariant tip;
    std::string bytes;
    bool rebuilt = false;
    SavedGame game;
};

namespace {

// The record as it stood after the line's last step, from the figures the
// steps kept; nothing when they do not tell all of it.
std::optional<CareerRecord> rebuild(const std::vector<StepFigures>& line, bool beganAtClub,
                                    const std::string& playerName, const std::string& team)
{
    std::optional<std::size_t> lastMatch;
    std::optional<std::size_t> lastReset;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i].kind != kMatchStep)
            continue;
        lastMatch = i;
        // Entering the captaincy keeps the statistics; every other
        // promotion starts them again.
        if (line[i].promoted && line[i].level < kCaptainLevel)
            lastReset = i;
    }
    if (!lastMatch || (!lastReset && !beganAtClub))
        return std::nullopt;

    CareerRecord record;
    record.playerName = playerName;
    record.teamName = team;
    const StepFigures& last = line[*lastMatch];
    std::int32_t matches = 0;
    std::int64_t runs = 0;
    std::int64_t catches = 0;
    std::int32_t fifties = 0;
    std::int32_t hundreds = 0;
    // The match that won the promotion is the new level's first high score:
    // the press announces it after the level's statistics start again.
    std::int64_t high = lastReset ? std::max<std::int64_t>(0, line[*lastReset].score) : 0;
    for (std::size_t i = lastReset ? *lastReset + 1 : 0; i <= *lastMatch; ++i) {
        const StepFigures& step = line[i];
        if (step.kind != kMatchStep)
            continue;
        ++matches;
        runs += step.score;
        catches += step.catches;
        fifties += step.score >= 50 ? 1 : 0;
        hundreds += step.score >= 100 ? 1 : 0;
        high = std::max(high, step.score);
    }
    record.matches.set(matches);
    record.totalRuns.set(static_cast<std::int32_t>(runs));
    record.totalCatches.set(static_cast<std::int32_t>(catches));
    record.fifties.set(fifties);
    record.hundreds.set(hundreds);
    record.highScore.set(static_cast<double>(high));
    if (matches > 0)
        record.average.setHundredths(roundHalfEven(static_cast<double>(runs) / matches * 100));
    else
        record.average.set(0);
    record.matchScore.set(static_cast<double>(last.score));
    record.matchCatches.set(static_cast<double>(last.catches));
    record.skill.assign(last.skill);
    record.rating.assign(last.rating);
    record.balance.assign(last.balance);
    record.batPercentage.assign(last.bat);
    record.level = static_cast<std::int16_t>(last.level);
    record.caption.assign(levelCaption(last.level));
    record.salary.set(levelSalary(last.level));
    // Bats and practice after the last match.
    for (std::size_t i = *lastMatch + 1; i < line.size(); ++i) {
        record.skill.assign(line[i].spentSkill);
        record.balance.assign(line[i].spentBalance);
        if (line[i].kind == kBatStep)
            record.batPercentage.set(100);
    }
    return record;
}

}  // namespace

std::optional<Resumption> HistoryStore::Impl::resumption(std::int64_t id, Rebuild rebuilding)
{
    Impl& d = *this;
    using Bar = ResumeCheck::Bar;
    Resumption found;
    QSqlQuery& state = d.query(kResumeState);
    state.bindValue(QStringLiteral(":id"), whole(id));
    if (!d.run(state))
        return std::nullopt;
    if (!state.next()) {
        found.check = barred(Bar::NoSuchCareer, QStringLiteral("there is no such career."));
        return found;
    }
    const int ending = state.value(0).toInt();
    const QVariant claimedBy = state.value(1);
    found.tip = state.value(2);
    const QVariant kept = found.tip.isNull() ? state.value(3) : state.value(4);
    const bool beganAtClub = state.value(5).toInt() == static_cast<int>(Origin::New);
    const std::string playerName = textOf(state.value(6));
    const HomeDetails home{playerName, textOf(state.value(7)), textOf(state.value(8)),
                           textOf(state.value(9))};
    const std::string team = textOf(state.value(10));
    state.finish();

    if (endedByRules(ending)) {
        found.check = barred(Bar::EndedByRules,
                             QStringLiteral("it ended when %1.").arg(endedBecause(ending)));
        return found;
    }
    if (ending == static_cast<int>(Ending::InProgress)) {
        if (d.inProgress.contains(id)) {
            found.check = barred(Bar::InPlayHere, QStringLiteral("it is the career in play."));
            return found;
        }
        // This run's own claim on a career it no longer plays is a career
        // it left without the file hearing of it.
        if (!d.ownClaim(claimedBy) && d.runAlive(claimedBy)) {
            found.check = barred(Bar::InPlayElsewhere,
                                 QStringLiteral("another running copy of Battenley plays it."));
            return found;
        }
    }

    const QByteArray bytes = kept.toByteArray();
    if (!kept.isNull() && !bytes.isEmpty()) {
        found.bytes.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    } else if (rebuilding == Rebuild::CheckOnly) {
        const auto lineHas = [&](const char* sql) -> std::optional<bool> {
            QSqlQuery& q = d.query(sql);
            q.bindValue(QStringLiteral(":tip"), found.tip);
            if (!d.run(q))
                return std::nullopt;
            const bool has = q.next();
            q.finish();
            return has;
        };
        std::optional<bool> known = false;
        if (!found.tip.isNull()) {
            known = lineHas(kLineHasMatch);
            if (known && *known && !beganAtClub)
                known = lineHas(kLineHasReset);
        }
        if (!known)
            return std::nullopt;
        if (!*known) {
            found.check = barred(
                Bar::FiguresUnknown,
                QStringLiteral("an older Battenley recorded it, and its last figures are not all "
                               "known."));
            return found;
        }
        found.rebuilt = true;
        found.check = {Bar::None, {}};
        return found;
    } else {
        std::vector<StepFigures> line;
        if (!found.tip.isNull()) {
            QSqlQuery& steps = d.query(kLineFigures);
            steps.bindValue(QStringLiteral(":tip"), found.tip);
            if (!d.run(steps))
                return std::nullopt;
            while (steps.next())
                line.push_back(
                    {steps.value(0).toInt(), steps.value(1).toLongLong(),
                     steps.value(2).toLongLong(), steps.value(3).toInt(), textOf(steps.value(4)),
                     textOf(steps.value(5)), textOf(steps.value(6)), textOf(steps.value(7)),
                     steps.value(8).toBool(), textOf(steps.value(9)), textOf(steps.value(10))});
            steps.finish();
        }
        const std::optional<CareerRecord> record = rebuild(line, beganAtClub, playerName, team);
        if (!record) {
            found.check = barred(
                Bar::FiguresUnknown,
                QStringLiteral("an older Battenley recorded it, and its last figures are not all "
                               "known."));
            return found;
        }
        found.bytes = writeSavedGame({*record, home});
        found.rebuilt = true;
    }
    auto game = readSavedGame(found.bytes);
    if (const LoadRefusal* refusal = std::get_if<LoadRefusal>(&game)) {
        found.check = barred(Bar::FiguresUnknown,
                             QStringLiteral("its saved game in the history cannot be read (%1).")
                                 .arg(QString::fromStdString(refusal->message)));
        return found;
    }
    found.game = std::get<SavedGame>(std::move(game));
    found.check = {Bar::None, {}};
    return found;
}

ResumeCheck HistoryStore::checkResume(CareerId id) const
{
    Impl& d = *impl_;
    if (!d.keeping)
        return {ResumeCheck::Bar::NotKept,
                QStringLiteral("This career cannot be resumed: no career history is kept.")};
    const std::optional<Resumption> found =
        d.resumption(static_cast<std::int64_t>(id), Impl::Rebuild::CheckOnly);
    if (!found)
        return {ResumeCheck::Bar::NotKept,
                QStringLiteral("This career cannot be resumed: the career history could not be "
                               "read (%1).")
                    .arg(d.failed().text())};
    return found->check;
}

std::optional<std::string> HistoryStore::resumeCareer(CareerId id)
{
    Impl& d = *impl_;
    const QString what = QStringLiteral("Resuming this career");
    const auto career = static_cast<std::int64_t>(id);
    if (!d.keeping)
        return std::nullopt;
    std::optional<Resumption> found;
    const bool done = d.transact(what, [&] {
        found = d.resumption(career);
        if (!found)
            return false;
        if (!found->check.resumable())
            return true;  // nothing written
        if (found->rebuilt && !found->tip.isNull()) {
            QSqlQuery& keep = d.query(sql::kStepKeeps);
            keep.bindValue(QStringLiteral(":bytes"), bytesOf(found->bytes));
            keep.bindValue(QStringLiteral(":digest"), digestOf(found->bytes));
            keep.bindValue(QStringLiteral(":id"), found->tip);
            if (!d.run(keep))
                return false;
        }
        QSqlQuery& takeUp = d.query(kTakeUp);
        bindInPlay(takeUp, d.claim());
        takeUp.bindValue(QStringLiteral(":at"), timeText(d.now()));
        takeUp.bindValue(QStringLiteral(":id"), whole(career));
        return d.run(takeUp);
    });
    if (!done || !found)
        return std::nullopt;
    if (!found->check.resumable()) {
        d.problem = found->check.why;
        return std::nullopt;
    }
    d.inProgress[career] = found->game.home;
    return std::move(found->bytes);
}

bool HistoryStore::bookieWaiting(CareerId id) const
{
    Impl& d = *impl_;
    if (!d.keeping)
        return false;
    QSqlQuery& q = d.query(kBookieWaiting);
    q.bindValue(QStringLiteral(":id"), whole(static_cast<std::int64_t>(id)));
    const bool waiting = d.run(q) && q.next()
        && q.value(0).toInt() == static_cast<int>(MatchEvents::Bookie::Offered);
    q.finish();
    return waiting;
}

}  // namespace battenley::history

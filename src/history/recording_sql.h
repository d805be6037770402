// SPDX-License-Identifier: GPL-3.0-or-later
// The statements that record events, apart from the code that binds them
// (recording*.cpp). Endings, origins and the bookie's states are never
// written here as numbers: each is bound from its enum (recording_binds.h).
//
// Each is an array, so every file that uses one prepares the same statement
// (the store keeps prepared statements by address).
#pragma once

#include "history/schema.h"

namespace battenley::history::sql {

// A new career row's columns, in the order both ways of filling one give
// them.
#define BATTENLEY_INSERT_CAREER \
    "INSERT INTO careers (player_name, city, state, country, team, started_at, updated_at," \
    " ending, origin, level, highest_level, skill, rating, balance," \
    " base_level, base_matches, base_runs, base_catches, base_high_score," \
    " base_fifties, base_hundreds, base_bats_worn," \
    " matches, runs, catches, high_score, fifties, hundreds, bats_worn, claimed_by," \
    " start_saved_game)"

// A new career, what it came with counting as its first figures (no worn
// bats: a record does not keep them).
inline constexpr char kInsertCareer[] = BATTENLEY_INSERT_CAREER R"sql(
VALUES (:name, :city, :state, :country, :team, :started, :updated,
        :ending, :origin, :level, :highest, :skill, :rating, :balance,
        :base_level, :base_matches, :base_runs, :base_catches, :base_high,
        :base_fifties, :base_hundreds, 0,
        :matches, :runs, :catches, :high, :fifties, :hundreds, 0, :claim, :start))sql";

// A new line beside a career: its own row, with what the career came with.
inline constexpr char kBranchCareer[] = BATTENLEY_INSERT_CAREER R"sql(
SELECT :name, :city, :state, :country, :team, :started, :updated,
       :ending, :origin, :level, base_level, :skill, :rating, :balance,
       base_level, base_matches, base_runs, base_catches, base_high_score,
       base_fifties, base_hundreds, base_bats_worn,
       base_matches, base_runs, base_catches, base_high_score, base_fifties, base_hundreds,
       base_bats_worn, :claim, start_saved_game
FROM careers WHERE id = :from)sql";

#undef BATTENLEY_INSERT_CAREER

// A match's own row, with the figures it left behind.
inline constexpr char kInsertMatch[] = R"sql(
INSERT INTO matches (step_id, score, catches, level, skill, rating, balance, bat_percentage,
                     report_line, promoted, new_high_score, thousand_runs, bat_worn_out, bookie)
VALUES (:step, :score, :catches, :level, :skill, :rating, :balance, :bat,
        :line, :promoted, :high, :thousand, :worn, :bookie))sql";

// A match adds its own figures to the career's totals.
inline constexpr char kAddMatch[] = R"sql(
UPDATE careers SET
    team = :team, updated_at = :at, level = :level, highest_level = max(highest_level, :level2),
    skill = :skill, rating = :rating, balance = :balance,
    matches = matches + 1, runs = runs + :score, catches = catches + :catches,
    high_score = max(high_score, :score2), fifties = fifties + :fifty,
    hundreds = hundreds + :hundred, bats_worn = bats_worn + :worn,
    tip_step = :step, ending = :ending, ended_at = :ended, claimed_by = :claim
WHERE id = :id)sql";

// The answer goes to the match that brought the call, only while it is open
// (:offered) and only when that match is the career's last step.
inline constexpr char kAnswerBookie[] = R"sql(
UPDATE matches SET bookie = :bookie, balance = :balance
WHERE step_id = :step AND bookie = :offered
  AND step_id = (SELECT tip_step FROM careers WHERE id = :id))sql";

// The saved game a step keeps, and its digest.
inline constexpr char kStepKeeps[] =
    "UPDATE steps SET saved_game = :bytes, digest = :digest WHERE id = :id";

// The career's row after the answer to the bookie.
inline constexpr char kAnswerInCareer[] = R"sql(
UPDATE careers SET
    balance = :balance, updated_at = :at, ending = :ending, ended_at = :ended, claimed_by = :claim
WHERE id = :id)sql";

// A bat's own row.
inline constexpr char kInsertPurchase[] = R"sql(
INSERT INTO purchases (step_id, price, skill, balance)
VALUES (:step, :price, :skill, :balance))sql";

// A practice session's own row.
inline constexpr char kInsertPractice[] = R"sql(
INSERT INTO practice (step_id, practice_option, price, skill_gain, skill, balance)
VALUES (:step, :option, :price, :gain, :skill, :balance))sql";

// Spending changes the career's figures and moves its line on.
inline constexpr char kAddSpending[] = R"sql(
UPDATE careers SET
    skill = :skill, rating = :rating, balance = :balance, updated_at = :at,
    tip_step = :step, ending = :ending, ended_at = :ended, claimed_by = :claim
WHERE id = :id)sql";

// A later save of the same bytes by the same career names its later step;
// the link never moves to another career.
inline constexpr char kSave[] = R"sql(
INSERT INTO saved_games (digest, career_id, step_id, match_number, saved_at)
VALUES (:digest, :career, :step, :number, :at)
ON CONFLICT (digest) DO UPDATE SET
    step_id = excluded.step_id, match_number = excluded.match_number,
    saved_at = excluded.saved_at
WHERE saved_games.career_id = excluded.career_id)sql";

// The saved game a new career starts from: two careers begun alike start
// from the same bytes, and the first keeps them.
inline constexpr char kSaveIfNew[] = R"sql(
INSERT INTO saved_games (digest, career_id, step_id, match_number, saved_at)
VALUES (:digest, :career, :step, :number, :at)
ON CONFLICT (digest) DO NOTHING)sql";

// A save puts the career back in play, claimed by this run.
inline constexpr char kTouch[] = R"sql(
UPDATE careers SET updated_at = :at, ending = :ending, ended_at = :ended, claimed_by = :claim
WHERE id = :id)sql";

// A career ended outside a match, with its last figures.
inline constexpr char kEnd[] = R"sql(
UPDATE careers SET
    team = :team, level = :level, highest_level = max(highest_level, :level2),
    skill = :skill, rating = :rating, balance = :balance,
    ending = :ending, ended_at = :at, updated_at = :at2, claimed_by = NULL
WHERE id = :id)sql";

// Where a recorded saved game was saved: its career, step and match number.
inline constexpr char kFindSave[] = R"sql(
SELECT career_id, step_id, match_number FROM saved_games WHERE digest = :digest)sql";

// A file saved at a step whose save was never recorded: the first step
// whose record it holds, the original career's rather than a copy an older
// store made of its line.
inline constexpr char kFindStep[] = R"sql(
SELECT career_id, id, match_number FROM steps WHERE digest = :digest
ORDER BY id LIMIT 1)sql";

// How a career stands: its ending, the run that claims it and its tip.
inline constexpr char kCareerState[] =
    "SELECT ending, claimed_by, tip_step FROM careers WHERE id = :id";

// A new line's tip: the step of the line it goes on beside.
inline constexpr char kSetTip[] = "UPDATE careers SET tip_step = :tip WHERE id = :id";

// Where a new line parted from the career it goes on beside, numbered as
// the statistics screen numbers that career's matches.
inline constexpr char kSetBranchPoint[] = R"sql(
UPDATE careers SET
    branched_from = :from,
    branched_at_match = (SELECT base_matches FROM careers WHERE id = :from2)
        + coalesce((SELECT match_number FROM steps WHERE id = :tip), 0)
WHERE id = :id)sql";

// The career's own steps off the line it carries on are superseded...
inline constexpr char kSupersedeOff[] = BATTENLEY_RUNS_TO_TIP R"sql(
UPDATE steps SET superseded = 1
WHERE career_id = :career AND superseded = 0
  AND id NOT IN (SELECT s.id FROM)sql" BATTENLEY_LINE_STEPS ")";

// ...and those on it (the saved game's step and every one before it) live
// again.
inline constexpr char kRestoreLine[] = BATTENLEY_RUNS_TO_TIP R"sql(
UPDATE steps SET superseded = 0
WHERE career_id = :career AND superseded = 1
  AND id IN (SELECT s.id FROM)sql" BATTENLEY_LINE_STEPS ")";

// A career carried on from its step :tip with the loaded game's figures.
inline constexpr char kCarryOn[] = R"sql(
UPDATE careers SET
    tip_step = :tip, ending = :ending, ended_at = :ended, updated_at = :at,
    team = :team, level = :level, skill = :skill, rating = :rating, balance = :balance,
    claimed_by = :claim
WHERE id = :id)sql";

// The totals worked out again from the base and the rows of the line
// ending at :tip.
inline constexpr char kRecount[] = BATTENLEY_RUNS_TO_TIP R"sql(
UPDATE careers SET
    (matches, runs, catches, high_score, fifties, hundreds, bats_worn, highest_level) = (
        SELECT careers.base_matches + count(m.step_id),
               careers.base_runs + coalesce(sum(m.score), 0),
               careers.base_catches + coalesce(sum(m.catches), 0),
               max(careers.base_high_score, coalesce(max(m.score), careers.base_high_score)),
               careers.base_fifties + coalesce(sum(m.score >= 50), 0),
               careers.base_hundreds + coalesce(sum(m.score >= 100), 0),
               careers.base_bats_worn + coalesce(sum(m.bat_worn_out <> 0), 0),
               max(careers.base_level, careers.level, coalesce(max(m.level), 0))
        FROM)sql" BATTENLEY_LINE_STEPS R"sql(JOIN matches AS m ON m.step_id = s.id)
WHERE id = :id)sql";

// The careers still in progress, and the runs that claim them.
inline constexpr char kOpenCareers[] =
    "SELECT id, claimed_by FROM careers WHERE ending = :in_progress";

// An earlier run's career ends when it was last played.
inline constexpr char kMarkLeft[] = R"sql(
UPDATE careers SET ending = :left, ended_at = updated_at, claimed_by = NULL
WHERE id = :id AND ending = :in_progress)sql";

}  // namespace battenley::history::sql

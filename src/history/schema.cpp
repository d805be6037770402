// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/schema.h"

#include <array>

namespace battenley::history::schema {
namespace {

// Texts are stored as the bytes the record holds (BLOB, no conversion), so
// any text, well-formed UTF-8 or not, comes back exactly. Times are UTC in
// ISO 8601 with milliseconds.

// Version 1: a row per career and a row per match.
constexpr std::array<std::string_view, 5> kVersion1 = {
    R"sql(CREATE TABLE careers (
    id INTEGER PRIMARY KEY,
    player_name BLOB NOT NULL,
    city BLOB NOT NULL,
    state BLOB NOT NULL,
    country BLOB NOT NULL,
    team BLOB NOT NULL,
    started_at TEXT NOT NULL,
    updated_at TEXT NOT NULL,
    ended_at TEXT,
    ending INTEGER NOT NULL,
    origin INTEGER NOT NULL,
    level INTEGER NOT NULL,
    highest_level INTEGER NOT NULL,
    skill BLOB NOT NULL,
    rating BLOB NOT NULL,
    balance BLOB NOT NULL,
    base_level INTEGER NOT NULL,
    base_matches INTEGER NOT NULL,
    base_runs INTEGER NOT NULL,
    base_catches INTEGER NOT NULL,
    base_high_score INTEGER NOT NULL,
    base_fifties INTEGER NOT NULL,
    base_hundreds INTEGER NOT NULL,
    matches INTEGER NOT NULL,
    runs INTEGER NOT NULL,
    catches INTEGER NOT NULL,
    high_score INTEGER NOT NULL,
    fifties INTEGER NOT NULL,
    hundreds INTEGER NOT NULL
))sql",
    R"sql(CREATE TABLE matches (
    id INTEGER PRIMARY KEY,
    career_id INTEGER NOT NULL REFERENCES careers (id),
    number INTEGER NOT NULL,
    played_at TEXT NOT NULL,
    score INTEGER NOT NULL,
    catches INTEGER NOT NULL,
    level INTEGER NOT NULL,
    skill BLOB NOT NULL,
    rating BLOB NOT NULL,
    balance BLOB NOT NULL,
    bat_percentage BLOB NOT NULL,
    report_line BLOB NOT NULL,
    promoted INTEGER NOT NULL,
    new_high_score INTEGER NOT NULL,
    thousand_runs INTEGER NOT NULL,
    bat_worn_out INTEGER NOT NULL,
    bookie INTEGER NOT NULL,
    UNIQUE (career_id, number)
))sql",         "CREATE INDEX careers_by_ending ON careers (ending)",
    "PRAGMA application_id = 1112821337", "PRAGMA user_version = 1",
};

// Version 2: saved-game links, bats and practice, and lines of play. Every
// match, bat and practice session becomes a step whose parent is the step
// before it on its line; loading a saved game carries on from the step it
// was saved at, and steps on other lines are marked superseded. The career
// keeps the last step of the line it is on (tip_step).
constexpr std::array<std::string_view, 13> kVersion2 = {
    R"sql(CREATE TABLE steps (
    id INTEGER PRIMARY KEY,
    career_id INTEGER NOT NULL REFERENCES careers (id),
    parent_id INTEGER REFERENCES steps (id),
    kind INTEGER NOT NULL,
    match_number INTEGER NOT NULL,
    at TEXT NOT NULL,
    superseded INTEGER NOT NULL DEFAULT 0
))sql",
    // A version-1 career is one line: each match follows the one before it.
    R"sql(INSERT INTO steps (id, career_id, parent_id, kind, match_number, at)
    SELECT m.id, m.career_id,
           (SELECT p.id FROM matches AS p
            WHERE p.career_id = m.career_id AND p.number < m.number
            ORDER BY p.number DESC LIMIT 1),
           1, m.number, m.played_at
    FROM matches AS m)sql",
    R"sql(CREATE TABLE match_results (
    step_id INTEGER PRIMARY KEY REFERENCES steps (id),
    score INTEGER NOT NULL,
    catches INTEGER NOT NULL,
    level INTEGER NOT NULL,
    skill BLOB NOT NULL,
    rating BLOB NOT NULL,
    balance BLOB NOT NULL,
    bat_percentage BLOB NOT NULL,
    report_line BLOB NOT NULL,
    promoted INTEGER NOT NULL,
    new_high_score INTEGER NOT NULL,
    thousand_runs INTEGER NOT NULL,
    bat_worn_out INTEGER NOT NULL,
    bookie INTEGER NOT NULL
))sql",
    R"sql(INSERT INTO match_results
    SELECT id, score, catches, level, skill, rating, balance, bat_percentage, report_line,
           promoted, new_high_score, thousand_runs, bat_worn_out, bookie
    FROM matches)sql",
    "DROP TABLE matches",
    "ALTER TABLE match_results RENAME TO matches",
    "ALTER TABLE careers ADD COLUMN tip_step INTEGER REFERENCES steps (id)",
    // Made before the tips are found, which it makes quick.
    "CREATE INDEX steps_by_career ON steps (career_id, superseded, match_number)",
    R"sql(UPDATE careers SET tip_step =
    (SELECT s.id FROM steps AS s WHERE s.career_id = careers.id
     ORDER BY s.match_number DESC LIMIT 1))sql",
    R"sql(CREATE TABLE purchases (
    step_id INTEGER PRIMARY KEY REFERENCES steps (id),
    price REAL NOT NULL,
    skill BLOB NOT NULL,
    balance BLOB NOT NULL
))sql",
    R"sql(CREATE TABLE practice (
    step_id INTEGER PRIMARY KEY REFERENCES steps (id),
    practice_option INTEGER NOT NULL,
    price REAL NOT NULL,
    skill_gain REAL NOT NULL,
    skill BLOB NOT NULL,
    balance BLOB NOT NULL
))sql",
    // A digest names the career and the step its file was saved at (NULL:
    // before the career's first step).
    R"sql(CREATE TABLE saved_games (
    digest BLOB PRIMARY KEY,
    career_id INTEGER NOT NULL REFERENCES careers (id),
    step_id INTEGER REFERENCES steps (id),
    match_number INTEGER NOT NULL,
    saved_at TEXT NOT NULL
))sql",
    "PRAGMA user_version = 2",
};

// Version 3: lines of their own. A career in play is claimed by the run of
// the game playing it (a lock file beside the history shows that run is
// alive), and every step keeps the saved game its record would be written
// as, and that file's SHA-256 digest, so any file saved at any step is
// known and a career can be given back exactly as it stood (NULL for steps
// recorded before). A career keeps the saved game it started from too.
constexpr std::array<std::string_view, 6> kVersion3 = {
    "ALTER TABLE careers ADD COLUMN claimed_by BLOB",
    "ALTER TABLE careers ADD COLUMN start_saved_game BLOB",
    "ALTER TABLE steps ADD COLUMN digest BLOB",
    "ALTER TABLE steps ADD COLUMN saved_game BLOB",
    "CREATE INDEX steps_by_digest ON steps (digest)",
    "PRAGMA user_version = 3",
};

// Version 4: a line refers to the steps it shares instead of copying them.
// Steps fall into runs: a step carries on its parent's run when it is the
// first step after it, and begins a run of its own otherwise (a load or a
// new career branching from a step that already has a follower). A run's id
// is its first step's, its steps follow each other in id order, so a line
// is a few runs each read up to a step, found from the tip. Only a tip
// keeps its saved game; every step keeps the digest.
constexpr std::array<std::string_view, 9> kVersion4 = {
    "ALTER TABLE steps ADD COLUMN run INTEGER",
    // A career going on beside another names it and the match it parted at
    // (NULL for one that branched before these were kept).
    "ALTER TABLE careers ADD COLUMN branched_from INTEGER",
    "ALTER TABLE careers ADD COLUMN branched_at_match INTEGER",
    // Made for the runs to be found, dropped once they are.
    "CREATE INDEX steps_by_parent ON steps (parent_id)",
    R"sql(UPDATE steps SET run = found.run FROM (
    WITH RECURSIVE found (id, run) AS (
        SELECT id, id FROM steps WHERE parent_id IS NULL
        UNION ALL
        SELECT c.id,
               CASE WHEN c.id = (SELECT min(o.id) FROM steps AS o WHERE o.parent_id = c.parent_id)
                    THEN found.run ELSE c.id END
        FROM found JOIN steps AS c ON c.parent_id = found.id)
    SELECT id, run FROM found) AS found
WHERE found.id = steps.id)sql",
    "DROP INDEX steps_by_parent",
    "CREATE INDEX steps_by_run ON steps (run, id)",
    R"sql(UPDATE steps SET saved_game = NULL
WHERE saved_game IS NOT NULL
  AND id NOT IN (SELECT tip_step FROM careers WHERE tip_step IS NOT NULL))sql",
    "PRAGMA user_version = 4",
};

// Version 5: a career counts the matches in which its bat wore out, what
// it came with (none: a record does not keep the count) plus its line's
// matches. A career already kept counts them from its line.
constexpr std::array<std::string_view, 4> kVersion5 = {
    "ALTER TABLE careers ADD COLUMN bats_worn INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE careers ADD COLUMN base_bats_worn INTEGER NOT NULL DEFAULT 0",
    "UPDATE careers SET bats_worn = (" BATTENLEY_RUNS_TO("careers.tip_step") R"sql(
    SELECT count(*) FROM)sql" BATTENLEY_LINE_STEPS R"sql(JOIN matches AS m ON m.step_id = s.id
    WHERE m.bat_worn_out <> 0)
WHERE tip_step IS NOT NULL)sql",
    "PRAGMA user_version = 5",
};

constexpr std::array<std::string_view, 2> kTables1 = {"careers", "matches"};
constexpr std::array<std::string_view, 6> kTables2 = {"careers",   "matches",  "steps",
                                                      "purchases", "practice", "saved_games"};

}  // namespace

std::span<const std::string_view> stepTo(int version)
{
    switch (version) {
    case 1: return kVersion1;
    case 2: return kVersion2;
    case 3: return kVersion3;
    case 4: return kVersion4;
    case 5: return kVersion5;
    default: return {};
    }
}

std::span<const std::string_view> tablesAt(int version)
{
    switch (version) {
    case 1: return kTables1;
    case 2:
    case 3:
    case 4:
    case 5: return kTables2;
    default: return {};
    }
}

}  // namespace battenley::history::schema

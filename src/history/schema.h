// SPDX-License-Identifier: GPL-3.0-or-later
// The history file's tables, version by version.
//
// The version lives in PRAGMA user_version; 0 is a fresh empty file. A file
// is brought forward one version at a time, each step in a transaction of
// its own, so a new file goes through every step an old one would.
#pragma once

#include <span>
#include <string_view>

namespace battenley::history::schema {

// PRAGMA application_id of a Battenley history file ("BTNY").
inline constexpr int kApplicationId = 0x42544E59;

inline constexpr int kCurrentVersion = 5;

// The statements that take a file from version - 1 to `version` (1 to
// kCurrentVersion), ending by stamping the new version.
std::span<const std::string_view> stepTo(int version);

// The tables a file of `version` holds (none at version 0).
std::span<const std::string_view> tablesAt(int version);

}  // namespace battenley::history::schema

// The opening of a query over a line: the table `runs (run, upto)` of the
// runs the line ending at the step `tip` (an SQL expression) goes through,
// each to the last of its steps on the line. Its steps are then
// `runs CROSS JOIN steps AS s ON s.run = runs.run AND s.id <= runs.upto`,
// in line order by id.
#define BATTENLEY_RUNS_TO(tip) \
    "WITH RECURSIVE runs (run, upto) AS (SELECT run, id FROM steps WHERE id = " tip \
    " UNION ALL SELECT p.run, p.id FROM runs JOIN steps AS f ON f.id = runs.run" \
    " JOIN steps AS p ON p.id = f.parent_id) "
#define BATTENLEY_LINE_STEPS \
    " runs CROSS JOIN steps AS s ON s.run = runs.run AND s.id <= runs.upto "
// The line ending at the step :tip.
#define BATTENLEY_RUNS_TO_TIP BATTENLEY_RUNS_TO(":tip")

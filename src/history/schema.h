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

inline constexpr int kCurrentVersion = 3;

// The statements that take a file from version - 1 to `version` (1 to
// kCurrentVersion), ending by stamping the new version.
std::span<const std::string_view> stepTo(int version);

// The tables a file of `version` holds (none at version 0).
std::span<const std::string_view> tablesAt(int version);

}  // namespace battenley::history::schema

// The opening of a query over a career's line: the table `line (id)` of the
// step :tip and every step before it, walked back by their parents.
#define BATTENLEY_LINE_TO_TIP \
    "WITH RECURSIVE line (id) AS (SELECT :tip UNION ALL SELECT s.parent_id FROM steps AS s" \
    " JOIN line ON s.id = line.id WHERE s.parent_id IS NOT NULL) "

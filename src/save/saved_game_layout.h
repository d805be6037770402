// SPDX-License-Identifier: GPL-3.0-or-later
// Where each value of a career stands in record 2 of a saved game.
#pragma once

#include <string>
#include <string_view>

#include "save/saved_game.h"

namespace battenley {

inline constexpr int kSavedFieldCount = 22;
// Fields 1 to 16 are the record's numbered figures; the level comes next.
// A figure numbered after them is not saved here: field 17 is the level's.
inline constexpr int kSavedFigures = 16;
static_assert(kSavedFigures <= CareerRecord::kNumberedFigures);
// The one field written as a bare number; every other field is a text.
inline constexpr int kLevelField = 17;

// The text written in field n (1 to 22, not the level): the sixteen values
// of the record, the name, city, state and country typed by the player, and
// the caption.
std::string_view savedText(const SavedGame& game, int n);

// Where the text of field n is kept as it stands: the names of the player
// and the team, the details typed and the caption. Nothing for any other.
std::string* plainSavedText(SavedGame& game, int n);

// The value that field n holds as a number's text (2, 5, 7, 8, 9, 10, 12,
// 13 and 16), or nothing for any other field.
NumberText* savedNumber(SavedGame& game, int n);

// The count that field n holds, or nothing for any other field; `what`
// names it for a message about a damaged file.
CountedText* savedCount(SavedGame& game, int n, std::string_view& what);

}  // namespace battenley

// Where each value of a career stands in record 2 of a saved game.
#pragma once

#include <string>

#include "save/saved_game.h"

namespace battenley {

inline constexpr int kSavedFieldCount = 22;
// The one field written as a bare number; every other field is a text.
inline constexpr int kLevelField = 17;

// The text held by field n (1 to 22, not the level): the sixteen texts of
// the record, the name, city, state and country typed by the player, the
// caption.
std::string& savedText(SavedGame& game, int n);
const std::string& savedText(const SavedGame& game, int n);

}  // namespace battenley

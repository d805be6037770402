// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game file: a quoted header record and one record of 22 fields.
//
// Works on bytes so that it can be tested in memory; opening and writing
// files belongs to the screens.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "core/career_record.h"

namespace battenley {

inline constexpr std::string_view kSaveHeader = "Battenley Save Game";
inline constexpr std::string_view kNotValidSavedGame = "Not a valid saved game";
inline constexpr std::string_view kErrorTitle = "Error";
// A file with the right header that cannot be read as a whole career: this
// is followed by what is wrong with it.
inline constexpr std::string_view kDamagedSavedGame =
    "This saved game is damaged and cannot be loaded: ";

// What a saved game holds: the whole career record and the player's details.
struct SavedGame {
    CareerRecord record;
    HomeDetails home;

    bool operator==(const SavedGame&) const = default;
};

// A file that could not be read as a career; `message` is for the player,
// `title` for the box that shows it.
struct LoadRefusal {
    std::string message;
    std::string title{kErrorTitle};
};

// The file's bytes. Texts are written in Windows-1252; a career holding a
// character that code page lacks is written as UTF-8 behind a byte-order mark.
std::string writeSavedGame(const SavedGame& game);

// Reads a whole file. On success the record's counts are read from their
// texts, ready to play; on failure nothing is returned but the
// reason. Every number the game will read strictly is checked here, so a
// damaged file is refused whole instead of failing in the middle of a match.
// Anything after the 22nd field is ignored. Never throws for any bytes.
std::variant<SavedGame, LoadRefusal> readSavedGame(std::string_view bytes);

}  // namespace battenley

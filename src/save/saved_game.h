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

// What a saved game holds: the sixteen fields, currentlevel and the caption
// of the record, and the player's details.
struct SavedGame {
    CareerRecord record;  // its counters are not saved
    HomeDetails home;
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

// Reads a whole file. On success the record's counters are set from the
// fields they mirror, ready to play; on failure nothing is returned but the
// reason.
std::variant<SavedGame, LoadRefusal> readSavedGame(std::string_view bytes);

}  // namespace battenley

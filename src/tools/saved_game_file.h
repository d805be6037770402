// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game's bytes from a file named on the command line.
#pragma once

#include <cstdint>
#include <string>

namespace battenley::tools {

// As the game: nothing larger is a saved game.
inline constexpr std::uintmax_t kLargestSavedGame = 64 * 1024 * 1024;

// A file's bytes, or why they cannot be had.
struct FileRead {
    std::string bytes;
    std::string problem;  // empty when the bytes were read
};

// Only a plain file of at most 64 MiB can be a saved game: a named pipe may
// wait for ever for a writer, and a device may never end. A problem is said
// of the file without naming it ("No such file", "A folder, not a saved
// game"), for the caller to put after the name the player gave.
FileRead readSavedGameFile(const std::string& path);

}  // namespace battenley::tools

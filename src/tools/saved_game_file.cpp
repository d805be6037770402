// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/saved_game_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "tools/terminal_text.h"

namespace battenley::tools {
namespace {

FileRead refused(std::string why) { return {{}, std::move(why)}; }

}  // namespace

FileRead readSavedGameFile(const std::string& path)
{
    const std::string shown = terminalText(path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return refused("The saved game " + shown + " does not exist.");
    if (error)
        return refused("The saved game " + shown + " could not be read: " + error.message());
    if (!std::filesystem::is_regular_file(status))
        return refused(shown + " is not a saved game file.");
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > kLargestSavedGame)
        return refused(shown + " is too large to be a saved game.");

    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        const int why = errno;
        return refused("The saved game " + shown + " could not be read"
                       + (why != 0 ? ": " + std::generic_category().message(why) : "."));
    }
    // Up to one byte past the limit, in case the file grew since it was measured.
    FileRead read;
    char piece[65536];
    while (read.bytes.size() <= kLargestSavedGame && file) {
        file.read(piece, sizeof piece);
        read.bytes.append(piece, static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad())
        return refused("The saved game " + shown + " could not be read.");
    if (read.bytes.size() > kLargestSavedGame)
        return refused(shown + " is too large to be a saved game.");
    return read;
}

}  // namespace battenley::tools

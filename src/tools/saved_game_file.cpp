// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/saved_game_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace battenley::tools {
namespace {

constexpr const char* kTooLarge = "Larger than 64 MiB, so not a saved game";

FileRead refused(std::string why) { return {{}, std::move(why)}; }

}  // namespace

FileRead readSavedGameFile(const std::string& path)
{
    std::error_code error;
    // The not-found case is tested before the error so that a missing path gets its own message
    // rather than the general "Cannot be read".
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return refused("No such file");
    if (error)
        return refused("Cannot be read: " + error.message());
    if (std::filesystem::is_directory(status))
        return refused("A folder, not a saved game");
    if (!std::filesystem::is_regular_file(status))
        return refused("Not a plain file, so not a saved game");
    // If the size cannot be measured, reading goes ahead anyway, and the loop below still stops
    // once the bytes pass the limit.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > kLargestSavedGame)
        return refused(kTooLarge);

    // Cleared so that an errno left by an earlier call is not reported as the reason this open
    // failed.
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        const int why = errno;
        return refused(why != 0 ? "Cannot be read: " + std::generic_category().message(why)
                                : "Cannot be read");
    }
    // Up to one byte past the limit, in case the file grew since it was measured.
    FileRead read;
    char piece[65536];
    // For a file of exactly 64 MiB, 1024 full pieces reach the limit, and one more read returns
    // nothing and ends the loop. For a larger file, that read adds bytes past the limit, and the
    // check below refuses it.
    while (read.bytes.size() <= kLargestSavedGame && file) {
        file.read(piece, sizeof piece);
        read.bytes.append(piece, static_cast<std::size_t>(file.gcount()));
    }
    // A short last piece sets failbit and eofbit, which end the loop normally; only badbit means
    // the read itself failed.
    if (file.bad())
        return refused("Cannot be read");
    if (read.bytes.size() > kLargestSavedGame)
        return refused(kTooLarge);
    return read;
}

}  // namespace battenley::tools

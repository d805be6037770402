// Starting the operating system's system-information tool.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace battenley::ui {

// Decodes registry value data the way the About screen reads it: a string
// value (type 1) is cut at its first zero byte; a 32-bit number (type 4) is
// its four bytes, least significant first, as decimal text. Any other type
// gives no value (the caller keeps what it had).
std::optional<std::string> decodeRegistryValue(std::uint32_t type,
                                               std::span<const unsigned char> data);

// Starts the tool detached and returns at once: on Windows through the
// registry's MSINFO entries, elsewhere the first known tool found on the PATH.
// False when there is none or it cannot be started.
bool startSystemInformationTool();

}  // namespace battenley::ui

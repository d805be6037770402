// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252, the single-byte code page of saved games.
//
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) stand for the control characters of the same number, so every byte
// has a character and every such character goes back to its byte.
#pragma once

#include <optional>

namespace battenley {

char32_t fromWindows1252(unsigned char byte);

// The byte for `code`, or nothing when the code page lacks it.
std::optional<unsigned char> toWindows1252(char32_t code);

}  // namespace battenley

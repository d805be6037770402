// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8, the form every text of the game takes in memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace battenley {

// One character read from UTF-8. A byte that does not start a well-formed
// sequence (stray continuation, overlong form, surrogate, beyond U+10FFFF,
// cut short) comes back alone with `valid` false.
struct Utf8Char {
    char32_t code = 0;
    std::size_t length = 1;
    bool valid = false;
};

// The character starting at `pos` (which must lie inside `text`).
Utf8Char readUtf8Char(std::string_view text, std::size_t pos);

bool isValidUtf8(std::string_view text);

void appendUtf8(std::string& out, char32_t code);

}  // namespace battenley

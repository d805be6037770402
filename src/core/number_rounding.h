// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding half to even, and the signed 16-bit whole numbers (the level, the
// bat percentage) that rounding gives.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace battenley {

// Rounds half to even to a whole number (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// The value rounded half to even into a signed 16-bit integer; out of range
// gives no value.
std::optional<std::int16_t> roundedInt16General(double value);
inline std::optional<std::int16_t> roundedInt16(double value)
{
    // A whole number in range, such as a bat percentage, needs no rounding.
    if (value >= -32768.0 && value <= 32767.0) {
        const auto whole = static_cast<std::int16_t>(value);
        if (whole == value)
            return whole;
    }
    return roundedInt16General(value);
}

// strictReal, then rounded half to even into a signed 16-bit integer;
// out of range gives no value.
std::optional<std::int16_t> strictInt16(std::string_view text);

}  // namespace battenley

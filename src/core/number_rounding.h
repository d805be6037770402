// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding half to even, and the signed 16-bit whole numbers (the level, the
// bat percentage) that rounding gives.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace battenley {

// Rounds half to even to a whole number (2.5 -> 2, 3.5 -> 4), by steps that
// do not lean on the processor's rounding mode.
double roundHalfEvenGeneral(double value);

// The same, the short way: every match rounds its average.
inline double roundHalfEven(double value)
{
#if FLT_EVAL_METHOD == 0
    // Below 2^52, adding 2^52 leaves no bits for a fraction, so the sum is
    // rounded to a whole number, halves to even, as the processor rounds by
    // default (the game never changes it); taking 2^52 away again is exact.
    constexpr double kTwoTo52 = 4503599627370496.0;
    const double magnitude = std::fabs(value);
    if (!(magnitude < kTwoTo52) || value == 0)
        return value;  // whole already, or not a number; a zero keeps its sign
    const double rounded = (magnitude + kTwoTo52) - kTwoTo52;
    return value < 0 ? -rounded + 0.0 : rounded;  // -0.4 rounds to 0, not -0
#else
    return roundHalfEvenGeneral(value);
#endif
}

// Rounds down to a whole number, exactly as std::floor does, without the
// library call: every match floors its score.
inline double floorOf(double value)
{
    if (!(std::fabs(value) < 4503599627370496.0) || value == 0)
        return value;  // whole already, or not a number; a zero keeps its sign
    const auto towardsZero = static_cast<double>(static_cast<std::int64_t>(value));
    return towardsZero > value ? towardsZero - 1 : towardsZero;
}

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

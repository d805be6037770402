// SPDX-License-Identifier: GPL-3.0-or-later
// Text <-> number conversions of the career record.
//
// A career value is the text the player sees; the rules read numbers from
// it and write numbers back as text. The reads differ at the edges (empty
// text, blanks, junk after the digits), so each caller names the one it
// needs. None of them depends on the C locale:
// the game always reads and writes a full stop as the decimal separator.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace battenley {

// The leading number of the text, blanks (space, tab, line feed) skipped wherever
// they stand; stops at the first character that cannot continue the number.
// No number at all gives 0. Never fails; a number too large for a double also
// gives 0 rather than an infinity that could spread through a career.
double lenientParse(std::string_view text);

// The whole text must be one decimal number (surrounding blanks allowed):
// optional sign, digits with an optional full stop, optional exponent (e or
// d). A number too small for a double is zero; one too large for it, and any
// other text, the empty text included, gives no value.
std::optional<double> strictReal(std::string_view text);

// strictReal, then rounded half to even into a signed 16-bit integer;
// out of range gives no value.
std::optional<std::int16_t> strictInt16(std::string_view text);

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

// Integer text: decimal digits, a leading minus sign when negative.
std::string integerText(std::int64_t value);

// Number text: the value rounded to 15 significant digits, shortest form,
// full stop as separator, no decimal point when whole, never "-0" and never
// an exponent; the text always reads back. Non-finite values cannot come from
// the career rules; they are written as "0".
std::string numberText(double value);

// What the number text of `value` reads back as: the value rounded to the
// 15 digits that its text keeps.
double numberTextValue(double value);

// The same two forms written into an existing string, reusing its storage.
void assignIntegerText(std::string& out, std::int64_t value);
void assignNumberText(std::string& out, double value);

}  // namespace battenley

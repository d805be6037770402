// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers written as the texts of the career record: a full stop as the
// decimal separator whatever the C locale says.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace battenley {

// Integer text: decimal digits, a leading minus sign when negative.
std::string integerText(std::int64_t value);

// Number text: the value rounded to 15 significant digits, shortest form,
// full stop as separator, no decimal point when whole, never "-0" and never
// an exponent; the text always reads back. Non-finite values cannot come from
// the career rules; they are written as "0".
std::string numberText(double value);

// What the number text of `value` reads back as: the value rounded to the
// 15 digits that its text keeps.
double numberTextValueGeneral(double value);

// The same, the short way for the whole numbers a rating mostly is.
inline double numberTextValue(double value)
{
    // A whole number below 10^15 is written as itself ("-0" as "0").
    if (std::fabs(value) < 1e15 && static_cast<double>(static_cast<std::int64_t>(value)) == value)
        return value + 0.0;
    return numberTextValueGeneral(value);
}

// The same two forms written into an existing string, reusing its storage.
void assignIntegerText(std::string& out, std::int64_t value);
void assignNumberText(std::string& out, double value);

}  // namespace battenley

// SPDX-License-Identifier: GPL-3.0-or-later
// Counters of fixed width: leaving the width is an error, never a wrap.
#pragma once

#include <limits>
#include <stdexcept>

#include "core/number_rounding.h"

namespace battenley {

// A career value that the rules cannot work with: a numeric field holding
// something else, or a counter that would leave its width. Only a damaged
// saved game can bring one in; the message is meant for the player.
class CareerDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws CareerDataError saying that `what` is out of range. Out of line, so
// that storeChecked stays small enough to be inlined where counters move.
[[noreturn]] void throwOutOfRange(const char* what);

// Stores a double into an integer of type Int, halves to even; throws
// CareerDataError naming `what` when the value does not fit. Always inlined:
// the press stores six counters a match, and a call for each costs more
// than the check.
template <typename Int>
[[gnu::always_inline]] inline Int storeChecked(double value, const char* what)
{
    constexpr double lowest = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<Int>::max());
    // Counters mostly move by whole steps, which need no rounding.
    if (value >= lowest && value <= highest
        && static_cast<double>(static_cast<Int>(value)) == value)
        return static_cast<Int>(value);
    const double rounded = roundHalfEven(value);
    if (!(rounded >= lowest && rounded <= highest))
        throwOutOfRange(what);
    return static_cast<Int>(rounded);
}

}  // namespace battenley

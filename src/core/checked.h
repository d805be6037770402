// Counters of fixed width: leaving the width is an error, never a wrap.
#pragma once

#include <limits>
#include <stdexcept>
#include <string>

#include "core/convert.h"

namespace battenley {

// A career value that the rules cannot work with: a numeric field holding
// something else, or a counter that would leave its width. Only a damaged
// saved game can bring one in; the message is meant for the player.
class CareerDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stores a double into an integer of type Int, halves to even; throws
// CareerDataError naming `what` when the value does not fit.
template <typename Int>
Int storeChecked(double value, const char* what)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min())
          && rounded <= static_cast<double>(std::numeric_limits<Int>::max())))
        throw CareerDataError(std::string(what) + " is out of range.");
    return static_cast<Int>(rounded);
}

}  // namespace battenley

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/checked.h"

#include <string>

namespace battenley {

void throwOutOfRange(const char* what)
{
    // The message names the value: "matches" gives "matches is out of range."
    throw CareerDataError(std::string(what) + " is out of range.");
}

}  // namespace battenley

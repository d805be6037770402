// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/club.h"

namespace battenley {

std::string_view drawClub(RandomSource& random)
{
    random.reseedFromClock();
    // The club count, five, is passed as the bound, and its result indexes kClubs directly.
    return kClubs[static_cast<std::size_t>(random.drawBelow(static_cast<int>(kClubs.size())))];
}

}  // namespace battenley

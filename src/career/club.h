// SPDX-License-Identifier: GPL-3.0-or-later
// The club offered to a new player.
#pragma once

#include <array>
#include <string_view>

#include "core/random.h"

namespace battenley {

inline constexpr std::array<std::string_view, 5> kClubs = {
    "MSCA Club", "Junoir Railways Club", "Azad Maiden Sports Assoiciation",
    "SPC Club",  "Trade India Club",
};

// Reseeds from the clock, then draws one of the five clubs.
std::string_view drawClub(RandomSource& random);

}  // namespace battenley

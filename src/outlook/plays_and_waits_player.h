// SPDX-License-Identifier: GPL-3.0-or-later
// The player the outlook plays by default: the one who plays and waits.
#pragma once

#include "outlook/policy.h"

namespace battenley {

// Answers every box with OK but turns the bookie down, buys a new bat
// whenever the old one is worn out and the balance pays for it, and never
// practises.
class PlaysAndWaitsPlayer final : public PolicyPlayer {
public:
    PlaysAndWaitsPlayer() : PolicyPlayer(kPlaysAndWaitsPolicy) { }
};

}  // namespace battenley

// SPDX-License-Identifier: GPL-3.0-or-later
// The player the outlook plays by default.
#pragma once

#include "outlook/policy.h"

namespace battenley {

// Answers every box with OK but turns the bookie down, buys a new bat
// whenever the old one is worn out and the balance pays for it, and never
// practises: the honest policy.
class HonestPlayer final : public PolicyPlayer {
public:
    HonestPlayer() : PolicyPlayer(kHonestPolicy) { }
};

}  // namespace battenley

// SPDX-License-Identifier: GPL-3.0-or-later
// SplitMix64, the one mixer of seeds in the game: the outlook's continuation
// seeds and clocks, a record's own seed and the coach's confirming seed all
// come from it, so that a seed near another still gives careers far apart.
// Every figure the outlook has ever shown depends on these constants.
#pragma once

#include <cstdint>

namespace battenley {

// The step SplitMix64 moves its state on by (the golden ratio's fraction).
inline constexpr std::uint64_t kSplitMixStep = 0x9E3779B97F4A7C15u;

// SplitMix64's scramble of a value, with no step taken.
constexpr std::uint64_t scrambleSeed(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// One draw: moves `state` on by a step and gives it scrambled.
constexpr std::uint64_t splitMix(std::uint64_t& state)
{
    state += kSplitMixStep;
    return scrambleSeed(state);
}

// The first draw from `value` as the state, the value itself unchanged.
constexpr std::uint64_t mixSeed(std::uint64_t value) { return splitMix(value); }

}  // namespace battenley

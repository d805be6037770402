// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one seed mixer is SplitMix64 as published, and a record's own
// seed follows from it: every outlook figure ever shown rests on these.
#include "outlook/seed_mix.h"

#include <gtest/gtest.h>

#include "doubles/record_builder.h"
#include "outlook/outlook_runner.h"

namespace battenley::testing {
namespace {

TEST(SeedMix, DrawsAreSplitMix64sFromItsPublishedStart)
{
    // SplitMix64's reference output from a state of 0.
    std::uint64_t state = 0;
    EXPECT_EQ(splitMix(state), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(splitMix(state), 0x6E789E6AA1B965F4u);
    EXPECT_EQ(splitMix(state), 0x06C45D188009454Fu);
    EXPECT_EQ(state, 3 * kSplitMixStep);

    // One draw from a value leaves the value as it was.
    const std::uint64_t value = 0;
    EXPECT_EQ(mixSeed(value), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(scrambleSeed(kSplitMixStep), 0xE220A8397B1DCDAFu);
}

TEST(SeedMix, ARecordsSeedIsMixedFromItsMatchesRunsAndLevel)
{
    // A new career: nothing to mix but zeros.
    EXPECT_EQ(outlookSeed(RecordBuilder().matches(0).totalRuns(0).atLevel(0)), 0xE220A8397B1DCDAFu);
    const CareerRecord city = RecordBuilder().matches(20).totalRuns(669).atLevel(1);
    // Twenty matches, 669 runs, the city team: (20 << 32) ^ 669 ^ (1 << 60) mixed.
    EXPECT_EQ(outlookSeed(city), 0x5E66F0B6511C54C1u);

    // Whatever a match changes gives another seed; the rest of the record none.
    const CareerRecord played = RecordBuilder().matches(21).totalRuns(669).atLevel(1);
    const CareerRecord renamed =
        RecordBuilder().matches(20).totalRuns(669).atLevel(1).playerName("Asha");
    EXPECT_NE(outlookSeed(played), outlookSeed(city));
    EXPECT_EQ(outlookSeed(renamed), outlookSeed(city));
}

}  // namespace
}  // namespace battenley::testing

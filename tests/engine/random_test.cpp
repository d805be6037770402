// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random.h"

#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "doubles/scripted_random.h"

namespace battenley {
namespace {

using testing::FakeClock;

TEST(Random, SameSeedSameSequence)
{
    FakeClock clock;
    Random a(clock, 1234);
    Random b(clock, 1234);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.draw(), b.draw());
    Random c(clock, 1235);
    // After a's 100 draws, its next draw must differ from c's first draw, c having a seed one
    // higher.
    EXPECT_NE(a.draw(), c.draw());
}

// An argument of 0 returns the last draw again. twin, which makes one draw, then shows that the
// two repeats left the state where one draw put it.
TEST(Random, ZeroRepeatsThePreviousDrawWithoutAdvancing)
{
    FakeClock clock;
    Random random(clock, 99);
    Random twin(clock, 99);
    const float first = random.draw(1.0f);
    EXPECT_EQ(random.draw(0.0f), first);
    EXPECT_EQ(random.draw(0.0f), first);
    twin.draw();
    EXPECT_EQ(random.draw(), twin.draw()) << "repeats must not advance the sequence";
}

// A negative argument reseeds from the argument alone. a and b start from different seeds and
// histories, yet agree from the -1.5 draw onward, while -1.5 and -2.5 give different draws.
TEST(Random, NegativeArgumentDependsOnTheArgumentAlone)
{
    FakeClock clock;
    Random a(clock, 1);
    Random b(clock, 777777);
    b.draw();
    b.draw();
    EXPECT_EQ(a.draw(-1.5f), b.draw(-1.5f));
    EXPECT_EQ(a.draw(), b.draw()) << "and the sequence goes on from there alike";
    EXPECT_NE(a.draw(-1.5f), a.draw(-2.5f));
}

TEST(Random, ReseedFollowsTheClock)
{
    FakeClock clock;
    Random a(clock, 5);
    Random b(clock, 5);
    clock.seconds = 43200.25;
    a.reseedFromClock();
    // 43200.25 is exact as a float, so reseedFromClock must match reseed with the clock's seconds.
    b.reseed(43200.25f);
    EXPECT_EQ(a.draw(), b.draw());

    Random c(clock, 5);
    clock.seconds = 43201.25;
    c.reseedFromClock();
    Random d(clock, 5);
    clock.seconds = 43200.25;
    d.reseedFromClock();
    EXPECT_NE(c.draw(), d.draw()) << "a different time of day gives another sequence";
}

TEST(Random, DrawsStayBelowOneAndFloorNeverReachesN)
{
    FakeClock clock;
    Random random(clock, 0);
    std::set<int> clubs;
    for (int i = 0; i < (1 << 24); ++i) {  // the generator's whole period
        const float r = random.draw();
        ASSERT_LT(r, 1.0f);
        ASSERT_GE(r, 0.0f);
        // For every draw the double product r × 5 stays below 5, and all five results, 0 to 4,
        // turn up over the period.
        ASSERT_LT(static_cast<int>(static_cast<double>(r) * 5), 5);
        if (clubs.size() < 5)
            clubs.insert(static_cast<int>(static_cast<double>(r) * 5));
    }
    EXPECT_EQ(clubs.size(), 5u);
}

// The generator's own drawBelow works on the state's bits; it must give the
// floor of the scaled draw, and leave the same state and last draw behind.
TEST(Random, DrawBelowIsTheFloorOfTheScaledDrawOverTheWholePeriod)
{
    FakeClock clock;
    // Each n is checked over the full period. Both generators start from seed 0, so drawBelow and
    // draw see the same state at each step.
    for (const int n : {1, 2, 5, 10, 25, 1 << 20}) {
        Random onBits(clock, 0);
        Random drawn(clock, 0);
        for (int i = 0; i < (1 << 24); ++i) {
            const int expected =
                static_cast<int>(std::floor(static_cast<double>(drawn.draw()) * n));
            ASSERT_EQ(onBits.drawBelow(n), expected) << "n " << n << ", draw " << i;
        }
        EXPECT_EQ(onBits.state(), drawn.state());
        // draw(0) repeats the last draw, so this checks that drawBelow left the same last draw
        // behind.
        EXPECT_EQ(onBits.draw(0), drawn.draw(0));
    }
    Random negative(clock, 7);
    Random drawnNegative(clock, 7);
    const double r = drawnNegative.draw();
    // A negative n is checked with a single draw: floor(r × -3) lies between -3 and 0.
    EXPECT_EQ(negative.drawBelow(-3), static_cast<int>(std::floor(r * -3)));
}

}  // namespace
}  // namespace battenley

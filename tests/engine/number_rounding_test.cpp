// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_rounding.h"

#include <gtest/gtest.h>

namespace battenley {
namespace {

// The text is rounded half to even before the 16-bit range check, so "-32768.5" becomes -32768 and
// is accepted, while "32767.5" becomes 32768 and is rejected.
TEST(StrictInt16, RoundsHalfToEvenWithinSixteenBits)
{
    const struct {
        const char* text;
        std::int16_t value;
    } cases[] = {{"2.5", 2},       {"3.5", 4},         {"-2.5", -2},         {"100", 100},
                 {"32767", 32767}, {"-32768", -32768}, {"-32768.5", -32768}, {"32766.5", 32766}};
    for (const auto& c : cases) {
        const auto value = strictInt16(c.text);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
    }
    for (const char* bad : {"32768", "-32769", "32767.5", "", "ninety"})
        EXPECT_FALSE(strictInt16(bad)) << bad;
}

// Ties go to the even neighbour on either sign: 1262.5 goes down, 1237.5 up, and -3.5 to -4. 1e300
// has no fraction and stays as it is.
TEST(RoundHalfEven, SendsHalvesToTheEvenNeighbour)
{
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-3.5), -4);
    EXPECT_EQ(roundHalfEven(1262.5), 1262);
    EXPECT_EQ(roundHalfEven(1237.5), 1238);
    EXPECT_EQ(roundHalfEven(2.4999), 2);
    EXPECT_EQ(roundHalfEven(1e300), 1e300);
}

}  // namespace
}  // namespace battenley

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_reading.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "comma_locale.h"

namespace battenley {
namespace {

struct LenientCase {
    const char* text;
    double value;
};

TEST(LenientParse, TakesTheLeadingNumberAndNeverFails)
{
    const LenientCase cases[] = {
        {"", 0},
        {"abc", 0},
        {"1500", 1500},
        {"  -42", -42},
        {"\t\n12.5xyz", 12.5},
        {"1 2 3", 123},  // blanks are stepped over wherever they stand
        {"12.5.6", 12.5},
        {"+7", 7},
        {"-", 0},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"2D2", 200},
        {"3e", 3},  // an exponent without digits is not part of the
                    // number
        {"4e+", 4},
        {"1e999", 0},  // beyond a double: no number rather than infinity
        {"12,5", 12},
        {"1\r2", 1},  // a carriage return ends it
    };
    for (const auto& c : cases)
        EXPECT_EQ(lenientParse(c.text), c.value) << '"' << c.text << '"';
}

TEST(StrictReal, AcceptsOnlyAWholeNumber)
{
    const LenientCase numbers[] = {
        {"30", 30},    {" 12.5 ", 12.5}, {"-3", -3},
        {"+3", 3},     {"1e2", 100},     {".5", 0.5},
        {"5.", 5},     {"-0", 0},        {"\t7\t", 7},
        {"1e-400", 0}, {"-4.9e-325", 0}, {"0.1e-99999999999999999999", 0},  // too small: zero
    };
    for (const auto& c : numbers) {
        const auto value = strictReal(c.text);
        ASSERT_TRUE(value) << '"' << c.text << '"';
        EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
        if (*value == 0) {
            EXPECT_FALSE(std::signbit(*value)) << "no negative zero from " << c.text;
        }
    }
    for (const char* bad :
         {"", " ", "abc", "12a", "1 2", "12,5", "nan", "inf", "1e", "--1", ".", "-", "1e999",
          "0x10", "1\n", "59999999999999999000000000000e9223372036854775803"})
        EXPECT_FALSE(strictReal(bad)) << '"' << bad << '"';
}

// A player whose desktop writes decimals with a comma still reads full stops.
TEST(NumberReading, IgnoresTheUsersLocale)
{
    const testing::CommaDecimalsLocale comma;
    EXPECT_EQ(strictReal("12.5").value_or(0), 12.5);
    EXPECT_FALSE(strictReal("12,5"));
    EXPECT_EQ(lenientParse("12.5"), 12.5);
}

}  // namespace
}  // namespace battenley

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_writing.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "comma_locale.h"
#include "core/number_reading.h"

namespace battenley {
namespace {

// Each case pins numberText's output: at most fifteen significant digits and never an exponent, so
// 10/3 gives "3.33333333333333", 123456789012345678 becomes fifteen digits padded with zeros, and
// 1e20 is written out whole. Negative zero and infinity both come out as "0".
TEST(NumberText, ShortestFormWithAFullStop)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1500, "1500"},
        {12.5, "12.5"},
        {-3, "-3"},
        {0.1 + 0.2, "0.3"},
        {10.0 / 3.0, "3.33333333333333"},
        {-0.0, "0"},
        {-1e-20 * 0, "0"},
        {12.62, "12.62"},
        {123456789012345678.0, "123456789012346000"},
        {0.000125, "0.000125"},
        {1e20, "100000000000000000000"},
        {std::numeric_limits<double>::infinity(), "0"},
        {2.0 / 3.0 * 100, "66.6666666666667"},
    };
    // Streaming c.value names the failing case in the message.
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
    // The largest doubles would round up past the largest: they round down.
    const double largest = std::numeric_limits<double>::max();
    // Rounding the largest double up to fifteen digits would give 1.79769313486232e308, which is
    // above the largest double. The text must therefore still read back, with its digits rounded
    // down as the prefix check shows.
    EXPECT_TRUE(strictReal(numberText(largest)));
    EXPECT_TRUE(strictReal(numberText(-largest)));
    EXPECT_EQ(numberText(largest).substr(0, 16), "1797693134862310");
    // The smallest doubles, written out in full, read back.
    const double tiniest = -std::numeric_limits<double>::denorm_min();
    // value_or(0) turns a failed read into a mismatch, since tiniest is not zero.
    EXPECT_EQ(strictReal(numberText(tiniest)).value_or(0), tiniest);
}

TEST(IntegerText, PlainDigitsWithLeadingMinus)
{
    EXPECT_EQ(integerText(0), "0");
    EXPECT_EQ(integerText(95), "95");
    EXPECT_EQ(integerText(-32768), "-32768");
    // The int64 minimum has no positive counterpart in int64, yet all nineteen digits and the
    // minus must come out.
    EXPECT_EQ(integerText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

// A player whose desktop writes decimals with a comma still gets full stops.
TEST(NumberWriting, IgnoresTheUsersLocale)
{
    // comma lives for the rest of the test. 1234567 shows that no digit grouping is added either.
    const testing::CommaDecimalsLocale comma;
    EXPECT_EQ(numberText(12.5), "12.5");
    EXPECT_EQ(numberText(1234567), "1234567");
}

TEST(AssignText, ReusesTheStringsStorage)
{
    std::string text = "some earlier value";
    // The pointer is taken before assigning. Both new texts fit the earlier text's capacity, so an
    // unchanged pointer means the buffer was written into rather than replaced.
    const auto* storage = text.data();
    assignNumberText(text, 1500);
    EXPECT_EQ(text, "1500");
    EXPECT_EQ(text.data(), storage);
    assignIntegerText(text, -7);
    EXPECT_EQ(text, "-7");
    EXPECT_EQ(text.data(), storage);
}

}  // namespace
}  // namespace battenley

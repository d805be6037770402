// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/convert.h"

#include <cmath>
#include <limits>
#include <locale>

#include <gtest/gtest.h>

namespace battenley {
namespace {

// Pairs an input text with the double the parser is expected to return; the strictReal test reuses
// it for the texts it must accept.
struct LenientCase {
    const char* text;
    double value;
};

// lenientParse is expected to read the longest leading number and give 0 when there is none, never
// a failure: "12.5.6" stops at the second full stop for 12.5, "2D2" takes D as an exponent mark
// for 200, and "12,5" stops at the comma for 12.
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
    // The quoted text in the message shows which input failed, even when that input is empty or
    // only blanks.
    for (const auto& c : cases)
        EXPECT_EQ(lenientParse(c.text), c.value) << '"' << c.text << '"';
}

// strictReal must use the whole text apart from blanks around it. A value too small for a double
// comes back as zero, while one too large, such as "1e999", fails.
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
        // -0.0 == 0.0, so EXPECT_EQ alone cannot tell the two apart. The sign bit is checked so
        // that "-0" and a negative underflow such as "-4.9e-325" give plain zero.
        if (*value == 0) {
            EXPECT_FALSE(std::signbit(*value)) << "no negative zero from " << c.text;
        }
    }
    // Rejected: inner blanks or a trailing newline, comma decimals, nan and inf words, hex, an
    // exponent with no digits, a lone sign or point, and values that overflow.
    for (const char* bad :
         {"", " ", "abc", "12a", "1 2", "12,5", "nan", "inf", "1e", "--1", ".", "-", "1e999",
          "0x10", "1\n", "59999999999999999000000000000e9223372036854775803"})
        EXPECT_FALSE(strictReal(bad)) << '"' << bad << '"';
}

// Rounding comes before the range check. "-32768.5" ties to the even -32768 and fits, while
// "32767.5" ties to 32768 and is rejected.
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

// 1262.5 goes down and 1237.5 goes up, each to its even neighbour. 2.4999 is not a tie and rounds
// normally, and 1e300 has no fraction, so it comes back unchanged.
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

// The expected texts are plain decimals with no exponent and at most 15 significant digits. 10/3
// gives "3.33333333333333", 123456789012345678 gives "123456789012346000", and 1e20 is written out
// in full. Negative zero and infinity both give "0".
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
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
    // The largest doubles would round up past the largest: they round down.
    const double largest = std::numeric_limits<double>::max();
    // At 15 digits the largest double would round up to 1.79769313486232e308, which a double
    // cannot hold. The expected prefix shows it rounds down to ...231 instead, so strictReal can
    // read it back.
    EXPECT_TRUE(strictReal(numberText(largest)));
    EXPECT_TRUE(strictReal(numberText(-largest)));
    EXPECT_EQ(numberText(largest).substr(0, 16), "1797693134862310");
    // The smallest doubles, written out in full, read back.
    const double tiniest = -std::numeric_limits<double>::denorm_min();
    // If reading back fails, value_or gives 0, which differs from tiniest. So this checks both
    // that the text reads back and that it reads back exactly, sign included.
    EXPECT_EQ(strictReal(numberText(tiniest)).value_or(0), tiniest);
}

TEST(IntegerText, PlainDigitsWithLeadingMinus)
{
    EXPECT_EQ(integerText(0), "0");
    EXPECT_EQ(integerText(95), "95");
    EXPECT_EQ(integerText(-32768), "-32768");
    // The lowest int64 is expected exactly, although its magnitude is not an int64.
    EXPECT_EQ(integerText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

// A player whose desktop writes decimals with a comma still gets full stops.
struct CommaDecimals : std::numpunct<char> {
    // These overrides make a stream under this locale write 12,5 and group thousands as 1.234.567.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// The global locale is swapped for the test and restored at the end. Only EXPECT checks run in
// between, so a failure never skips the restore. "1234567" also checks that no grouping is
// applied.
TEST(Conversions, IgnoreTheUsersLocale)
{
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    EXPECT_EQ(numberText(12.5), "12.5");
    EXPECT_EQ(numberText(1234567), "1234567");
    EXPECT_EQ(strictReal("12.5").value_or(0), 12.5);
    EXPECT_FALSE(strictReal("12,5"));
    EXPECT_EQ(lenientParse("12.5"), 12.5);
    std::locale::global(previous);
}

// Both new texts are shorter than the old one, so an unchanged data() pointer shows the string was
// written in place, without new storage.
TEST(AssignText, ReusesTheStringsStorage)
{
    std::string text = "some earlier value";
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

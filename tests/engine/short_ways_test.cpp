// SPDX-License-Identifier: GPL-3.0-or-later
// The short ways of the conversions, the storing of counters, the generator's
// whole draws and the bat's share of a score: the values a press handles
// every time must come out exactly as the general ways give them, on both
// sides of every bound where one way hands over to the other.
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/checked.h"
#include "core/convert.h"
#include "core/counted_text.h"
#include "core/number_text.h"
#include "press_fixture.h"

namespace battenley::testing {
namespace {

// What printf's %.15g would write, which for values from 1e-4 to below 1e15
// is the game's number text: fifteen significant digits, no trailing zeros,
// no exponent. An oracle independent of the game's own formatter.
std::string fifteenDigits(double value)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    return std::string(buf, res.ptr);
}

// The correctly rounded double of a decimal text, as from_chars reads it.
double decimalValue(std::string_view text)
{
    double value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(res.ptr, text.data() + text.size()) << text;
    return value;
}

TEST(ShortWays, HundredthsAreWrittenAsTheDecimalTheyStandFor)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {12.62, "12.62"},
        {-12.62, "-12.62"},
        {0.05, "0.05"},
        {-0.05, "-0.05"},
        {0.5, "0.5"},
        {-12.5, "-12.5"},
        {3.33, "3.33"},
        {9999999999999.99, "9999999999999.99"},  // the last size with two decimals
        {-9999999999999.99, "-9999999999999.99"},
        {99999999999999.9, "99999999999999.9"},  // past it: fifteen digits leave one
        {12345678901234.56, "12345678901234.6"},
        {999999999999999.0, "999999999999999"},  // the largest whole number written whole
        {1e15, "1000000000000000"},
        {1e15 + 2, "1000000000000000"},  // sixteen digits round to fifteen
        {-1e15 - 2, "-1000000000000000"},
        {2.675, "2.675"},  // just off 2.67 and 2.68: written in full
        {12.625, "12.625"},
        {0.1 + 0.2, "0.3"},
        {-0.0, "0"},
        {std::nextafter(12.62, 13.0), "12.62"},  // the neighbours read as 12.62 too
        {std::nextafter(12.62, 12.0), "12.62"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberText(c.value), c.text) << fifteenDigits(c.value);
        std::string assigned = "an earlier, longer value";
        assignNumberText(assigned, c.value);
        EXPECT_EQ(assigned, c.text);
    }
}

TEST(ShortWays, EveryHundredthAgreesWithFifteenDigitsAndReadsBack)
{
    // Whole runs of hundredths, and hundredths near each power of ten up to
    // the bound where the short way stops.
    std::vector<double> hundredths;
    for (std::int64_t n = -300000; n <= 300000; ++n)
        hundredths.push_back(static_cast<double>(n));
    for (double power = 1e3; power <= 1e16; power *= 10)
        for (std::int64_t step = -1000; step <= 1000; ++step)
            for (const double sign : {1.0, -1.0})
                hundredths.push_back(sign * (power + static_cast<double>(step)));
    for (const double n : hundredths) {
        const double value = n / 100;
        const std::string text = numberText(value);
        if (std::fabs(value) >= 1e-4 && std::fabs(value) < 1e15) {
            ASSERT_EQ(text, fifteenDigits(value)) << n;
        }
        ASSERT_EQ(strictReal(text), decimalValue(text)) << text;
        ASSERT_EQ(lenientParse(text), decimalValue(text)) << text;
        ASSERT_EQ(numberTextValue(value), decimalValue(text)) << text;
        if (std::fabs(value) < 1e13) {
            ASSERT_EQ(numberTextValue(value), value) << text << " reads back as itself";
        }
        NumberText average;
        average.setHundredths(n);
        ASSERT_EQ(average.text(), text) << n;
        ASSERT_EQ(average.lenientValue(), numberTextValue(value)) << n;
    }
}

TEST(ShortWays, HundredthsTextFallsBackForWhatIsNoWholeCount)
{
    const double cases[] = {2.5,
                            -0.5,
                            1e15,
                            -1e15,
                            1e17 + 16,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(),
                            -0.0};
    for (const double hundredths : cases) {
        NumberText average("12.62");
        average.setHundredths(hundredths);
        EXPECT_EQ(average.text(), numberText(hundredths / 100)) << hundredths;
        EXPECT_EQ(average.strictValue(), strictReal(average.text())) << hundredths;
    }
}

TEST(ShortWays, PlainTextsReadAsTheirDecimal)
{
    const char* const texts[] = {
        "0",
        "7",
        "-7",
        "95",
        "1500",
        "61500",
        "-32768",
        "007",
        "12.62",
        "-0.05",
        "0.5",
        "5.25",
        "3.125",
        "123456789012345",
        "-999999999999999",
        "12345678901234.5",
        "0.000000000000001",
        "1.00000000000000",  // fifteen digits: short
        "1234567890123456",
        "12345678901234.56",
        "0.0000000000000001",  // sixteen: the long way
    };
    for (const char* text : texts) {
        EXPECT_EQ(lenientParse(text), decimalValue(text)) << text;
        const auto strict = strictReal(text);
        ASSERT_TRUE(strict) << text;
        EXPECT_EQ(*strict, decimalValue(text)) << text;
    }
}

TEST(ShortWays, ZeroKeepsTheSignEachReadGaveIt)
{
    // A whole "-0" reads as plain zero; "-0.0" keeps from_chars' negative
    // zero in the lenient read, and every strict read gives plain zero.
    EXPECT_FALSE(std::signbit(lenientParse("-0")));
    EXPECT_TRUE(std::signbit(lenientParse("-0.0")));
    EXPECT_TRUE(std::signbit(lenientParse("-0.00")));
    for (const char* text : {"-0", "-0.0", "0.0", "-000.000"}) {
        const auto strict = strictReal(text);
        ASSERT_TRUE(strict) << text;
        EXPECT_EQ(*strict, 0) << text;
        EXPECT_FALSE(std::signbit(*strict)) << text;
    }
    EXPECT_EQ(numberTextValue(-0.0), 0);
    EXPECT_FALSE(std::signbit(numberTextValue(-0.0)));
}

TEST(ShortWays, TextsThatAreNotPlainTakeTheGeneralWay)
{
    const struct {
        const char* text;
        double lenient;
        bool strict;  // whether strictReal accepts it
    } cases[] = {
        {"", 0, false},        {"-", 0, false},     {".5", 0.5, true}, {"5.", 5, true},
        {"1.2.3", 1.2, false}, {"12 ", 12, true},   {" 12", 12, true}, {"1 2", 12, false},
        {"+5", 5, true},       {"--5", 0, false},   {"5-", 5, false},  {"1e2", 100, true},
        {"12a", 12, false},    {"-.5", -0.5, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lenientParse(c.text), c.lenient) << '"' << c.text << '"';
        EXPECT_EQ(strictReal(c.text).has_value(), c.strict) << '"' << c.text << '"';
    }
}

TEST(ShortWays, IntegerTextIsStrictInt16WithinItsRange)
{
    const struct {
        const char* text;
        std::optional<std::int16_t> value;
    } cases[] = {
        {"95", 95},
        {"-5", -5},
        {"0", 0},
        {"-0", 0},
        {"0100", 100},
        {"32767", 32767},
        {"-32768", -32768},
        {"32768", std::nullopt},
        {"-32769", std::nullopt},
        {"999999999", std::nullopt},
        {"9999999999", std::nullopt},
        {"2.5", 2},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"1e2", 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strictInt16(c.text), c.value) << '"' << c.text << '"';
}

TEST(ShortWays, RoundedInt16TakesWholeNumbersInRangeAsTheyAre)
{
    const struct {
        double value;
        std::optional<std::int16_t> expected;
    } cases[] = {
        {95, 95},         {-0.0, 0},          {32767, 32767},
        {-32768, -32768}, {32767.4, 32767},   {32767.5, {}},
        {32768, {}},      {-32768.5, -32768}, {-32768.6, {}},
        {-32769, {}},     {2.5, 2},           {3.5, 4},
        {-2.5, -2},       {1e300, {}},        {std::numeric_limits<double>::quiet_NaN(), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundedInt16(c.value), c.expected) << c.value;
}

TEST(ShortWays, RoundHalfEvenKeepsTheSignOfZeroAndWorksUpToTwoToTheFiftyTwo)
{
    const struct {
        double value;
        double rounded;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {-1.5, -2},
        {-2.5, -2},
        {-0.3, 0},
        {4503599627370495.5, 4503599627370496.0},  // 2^52 - 0.5, odd below: up
        {-4503599627370495.5, -4503599627370496.0},
        {4503599627370494.5, 4503599627370494.0},  // even below: stays
        {4503599627370497.0, 4503599627370497.0},  // past 2^52 every double is whole
        {-9007199254740993.0, -9007199254740993.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << fifteenDigits(c.value);
    EXPECT_TRUE(std::signbit(roundHalfEven(-0.0)));
    EXPECT_FALSE(std::signbit(roundHalfEven(0.0)));
    EXPECT_FALSE(std::signbit(roundHalfEven(-0.5))) << "-0.5 goes to the even 0 above it";
    EXPECT_TRUE(std::isnan(roundHalfEven(std::numeric_limits<double>::quiet_NaN())));
}

// Values of every kind the rounding and the floor meet: halves on both
// sides of zero, neighbours of halves, the ends of 2^52, and what is no
// number at all.
std::vector<double> roundingProbes()
{
    std::vector<double> values = {0.0,
                                  -0.0,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::denorm_min(),
                                  4503599627370496.0,
                                  -4503599627370496.0,
                                  1e300,
                                  -1e300};
    for (int n = -40; n <= 40; ++n) {
        const double half = n + 0.5;
        for (const double v : {static_cast<double>(n), half, std::nextafter(half, 1e9),
                               std::nextafter(half, -1e9), n + 0.25, n + 0.75, n / 3.0})
            values.push_back(v);
    }
    for (const double top : {4503599627370495.5, 4503599627370494.5, 2251799813685247.75})
        for (const double v : {top, -top, std::nextafter(top, 0.0), std::nextafter(top, 1e300)})
            values.push_back(v);
    // Averages as the press works them out: runs over matches, in hundredths.
    for (int matches = 1; matches <= 400; matches += 7)
        for (int runs = 0; runs <= 20000; runs += 331)
            values.push_back(static_cast<double>(runs) / matches * 100);
    return values;
}

bool sameDouble(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

TEST(ShortWays, RoundingFloorAndTextValueAgreeWithTheGeneralWays)
{
    for (const double v : roundingProbes()) {
        EXPECT_PRED2(sameDouble, roundHalfEven(v), roundHalfEvenGeneral(v)) << fifteenDigits(v);
        EXPECT_PRED2(sameDouble, floorOf(v), std::floor(v)) << fifteenDigits(v);
        EXPECT_PRED2(sameDouble, numberTextValue(v), numberTextValueGeneral(v)) << fifteenDigits(v);
    }
}

TEST(ShortWays, StoreCheckedRoundsOnlyWhatIsNotWhole)
{
    EXPECT_EQ(storeChecked<std::int32_t>(41, "n"), 41);
    EXPECT_EQ(storeChecked<std::int32_t>(-0.0, "n"), 0);
    EXPECT_EQ(storeChecked<std::int32_t>(2.5, "n"), 2);
    EXPECT_EQ(storeChecked<std::int32_t>(3.5, "n"), 4);
    EXPECT_EQ(storeChecked<std::int32_t>(2147483647.0, "n"), 2147483647);
    EXPECT_EQ(storeChecked<std::int32_t>(2147483647.4, "n"), 2147483647);
    EXPECT_EQ(storeChecked<std::int16_t>(-32768.5, "n"), -32768);
    const struct {
        double value;
    } outside[] = {{2147483648.0},
                   {2147483647.5},
                   {-2147483649.0},
                   {1e300},
                   {std::numeric_limits<double>::quiet_NaN()}};
    for (const auto& c : outside) {
        try {
            storeChecked<std::int32_t>(c.value, "The total score");
            ADD_FAILURE() << c.value << " was stored";
        } catch (const CareerDataError& error) {
            EXPECT_STREQ(error.what(), "The total score is out of range.");
        }
    }
    EXPECT_THROW(storeChecked<std::int16_t>(32767.5, "The bat percentage"), CareerDataError);
}

TEST(ShortWays, DrawBelowIsTheFloorOfTheScaledDraw)
{
    const struct {
        float draw;
        int n;
        int expected;
    } cases[] = {{0.0f, 5, 0},   {0.7f, 5, 3},  {0.99999994f, 5, 4},   {0.42f, 25, 10},
                 {0.5f, -3, -2}, {0.0f, -3, 0}, {0.99999994f, -1, -1}, {0.25f, -4, -1}};
    for (const auto& c : cases) {
        ScriptedRandom random{c.draw};
        EXPECT_EQ(random.drawBelow(c.n), c.expected) << c.draw << " x " << c.n;
    }
}

// The score takes the bat's share (bat / 10) / 6 divided just as written,
// whether the bat's condition is one a bat goes through or any other.
using BatShare = PressTest;

TEST_F(BatShare, ScoreForEveryBatConditionIsTheWrittenFormula)
{
    const float r = 0.987654f;
    for (int bat = -40; bat <= 140; ++bat) {
        // A balance that buys a bat: a worn-out bat does not end the career.
        record =
            RecordBuilder().skill("61").highScore("100000").balance("100000").bat(integerText(bat));
        freshView();
        const int wornTo = bat - 5;
        // A bat worn to zero repeats the previous draw; below zero the draw
        // reseeds, and the scripted source hands out the scripted value.
        if (wornTo == 0)
            play({kNoCatch, kNoBookie});
        else
            play({r, kNoCatch, kNoBookie});
        const double share = (wornTo / 10.0) / 6.0;
        const double expected = std::floor((static_cast<double>(r) * 61.0) * share);
        EXPECT_EQ(record.matchScore, numberText(expected)) << "bat " << bat;
    }
}

}  // namespace
}  // namespace battenley::testing

namespace battenley::testing {
namespace {

// Whatever way a count was written before, set() leaves the integer text
// of the new count.
TEST(CountedTextSteps, EverySetLeavesTheIntegerText)
{
    const struct {
        const char* before;  // as a saved game held it; nullptr: set(start)
        std::int32_t start;
        std::int32_t after;
    } cases[] = {
        {nullptr, 0, 1},
        {nullptr, 9, 10},
        {nullptr, 99, 100},
        {nullptr, 199, 200},
        {nullptr, 1234, 1290},
        {nullptr, 5, 5},
        {nullptr, 12, 11},
        {nullptr, 500, 1499},
        {nullptr, 500, 1500},
        {nullptr, -5, -4},
        {nullptr, -1, 0},
        {nullptr, 0, -1},
        {nullptr, 2147483000, 2147483647},
        {"", 0, 1},
        {"05", 5, 6},
        {" 12 ", 12, 13},
        {"1e2", 100, 101},
        {"-0", 0, 0},
        {"7", 7, 7},
    };
    for (const auto& c : cases) {
        CountedText counted(c.start);
        if (c.before) {
            const auto read = CountedText::fromText(c.before);
            ASSERT_TRUE(read) << c.before;
            counted = *read;
        }
        counted.set(c.after);
        EXPECT_EQ(counted.count(), c.after);
        EXPECT_EQ(counted.text(), integerText(c.after))
            << (c.before ? c.before : integerText(c.start)) << " -> " << c.after;
        EXPECT_EQ(counted, CountedText(c.after)) << "the same count and text compare equal";
    }
    // An update keeps a saved game's text while the count stays.
    for (const char* saved : {"05", " 12 ", "1e2", "-0"}) {
        CountedText counted = *CountedText::fromText(saved);
        const std::int32_t count = counted.count();
        counted.update(count);
        EXPECT_EQ(counted.text(), saved);
        counted.update(count + 1);
        EXPECT_EQ(counted.text(), integerText(count + 1)) << saved;
        counted.update(count + 1);
        EXPECT_EQ(counted.text(), integerText(count + 1)) << saved;
    }

    // Step by step through carries, as the matches of a long career go.
    CountedText matches(0);
    for (std::int32_t n = 1; n <= 12000; ++n) {
        matches.set(n);
        ASSERT_EQ(matches.text(), integerText(n));
    }
    EXPECT_EQ(CountedText::fromText("5"), CountedText(5));
}

}  // namespace
}  // namespace battenley::testing

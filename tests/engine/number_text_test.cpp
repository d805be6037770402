// SPDX-License-Identifier: GPL-3.0-or-later
// A value's numbers are always what its text reads as, whether the text was
// typed or saved, or written for a number the rules worked out.
#include "core/number_text.h"

#include <cmath>
#include <limits>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "core/convert.h"
#include "core/counted_text.h"

namespace battenley {
namespace {

void expectReadsAsItsText(const NumberText& value, const std::string& context)
{
    EXPECT_EQ(value.lenientValue(), lenientParse(value.text())) << context;
    const std::optional<double> strict = strictReal(value.text());
    ASSERT_EQ(value.strictValue().has_value(), strict.has_value()) << context;
    if (strict) {
        EXPECT_EQ(*value.strictValue(), *strict) << context;
        EXPECT_EQ(std::signbit(*value.strictValue()), std::signbit(*strict)) << context;
    }
}

TEST(NumberText, ATextIsKeptAsWrittenAndReadBothWays)
{
    const struct {
        const char* text;
        double lenient;
        bool isNumber;
    } cases[] = {
        {"", 0, false},       {"30", 30, true},    {" 12 ", 12, true},
        {"12abc", 12, false}, {"1d2", 100, true},  {"-0.0", 0, true},
        {"twelve", 0, false}, {"1e400", 0, false}, {"61500.25", 61500.25, true},
    };
    for (const auto& c : cases) {
        const NumberText value(c.text);
        EXPECT_EQ(value.text(), c.text);
        EXPECT_EQ(value.lenientValue(), c.lenient) << '"' << c.text << '"';
        EXPECT_EQ(value.strictValue().has_value(), c.isNumber) << '"' << c.text << '"';
        expectReadsAsItsText(value, c.text);
    }
}

TEST(NumberText, ANumberSetIsWrittenAsNumberTextAndReadsAsIt)
{
    const double cases[] = {0,
                            -0.0,
                            1500,
                            -7,
                            0.1 + 0.2,
                            1.0 / 3,
                            123.456,
                            -12.625,
                            999999999999999,
                            1e15,
                            1e20,
                            5e-324,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    for (const double number : cases) {
        NumberText value("junk");
        value.set(number);
        EXPECT_EQ(value.text(), numberText(number)) << number;
        EXPECT_EQ(value.lenientValue(), numberTextValue(number)) << number;
        expectReadsAsItsText(value, numberText(number));
    }
}

// Whatever the rules work out, the numbers they read next are those of the
// text the player will see: over many values of every size and sign.
TEST(NumberText, NumbersOfEverySizeReadAsTheirText)
{
    std::mt19937_64 bits(20261212);
    std::uniform_real_distribution<double> exponent(-20, 20);
    for (int i = 0; i < 200000; ++i) {
        const double number = std::pow(10.0, exponent(bits)) * (i % 2 ? -1 : 1);
        const double rounded = i % 3 ? number : std::round(number * 100) / 100;
        NumberText value;
        value.set(rounded);
        const std::string text = numberText(rounded);
        ASSERT_EQ(value.text(), text) << rounded;
        ASSERT_EQ(value.lenientValue(), lenientParse(text)) << text;
        ASSERT_EQ(value.strictValue(), strictReal(text)) << text;
    }
}

TEST(NumberText, HundredthsAreTheSameAsTheirQuotient)
{
    for (const double hundredths :
         {0.0, -0.0, 1262.0, -5.0, 99999999999999.0, 1e15 - 1, 1e15, -1e15, 2.5, 1e17 + 16}) {
        NumberText byHundredths;
        byHundredths.setHundredths(hundredths);
        NumberText byQuotient;
        byQuotient.set(hundredths / 100);
        EXPECT_EQ(byHundredths.text(), byQuotient.text()) << hundredths;
        EXPECT_EQ(byHundredths.lenientValue(), byQuotient.lenientValue()) << hundredths;
        expectReadsAsItsText(byHundredths, byHundredths.text());
    }
}

// The text of a number set is written when first read; a copy taken before
// then is a value of its own, and equality is that of the texts.
TEST(NumberText, CopiesAndEqualityFollowTheText)
{
    NumberText skill("30");
    skill.set(35);
    const NumberText copy = skill;
    skill.set(38);
    EXPECT_EQ(copy.text(), "35");
    EXPECT_EQ(skill.text(), "38");
    EXPECT_EQ(copy, NumberText("35"));
    EXPECT_NE(copy, NumberText(" 35")) << "the same number, another text";
    EXPECT_EQ(skill, "38");
    std::ostringstream shown;
    shown << skill;
    EXPECT_EQ(shown.str(), "38");

    CountedText matches;
    matches.set(12);
    const CountedText before = matches;
    matches.set(13);
    EXPECT_EQ(before.text(), "12");
    EXPECT_EQ(matches.text(), "13");
    EXPECT_EQ(before, *CountedText::fromText("12"));
}

}  // namespace
}  // namespace battenley

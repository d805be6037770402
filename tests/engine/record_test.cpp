// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/career_record.h"
#include "doubles/record_builder.h"

#include <gtest/gtest.h>

namespace battenley {
namespace {

TEST(CareerRecord, NewRecordHoldsTheDefaults)
{
    const CareerRecord record;
    // expected[n - 1] is field n's default text, for fields 1 to kNumberedFigures. For example,
    // field 7, the skill, starts at "30", and field 16, the bat, at "100".
    const char* expected[] = {"",  "", "",  "",  "",  "0", "30", "1500",
                              "0", "", "0", "0", "0", "0", "0",  "100"};
    for (int n = 1; n <= CareerRecord::kNumberedFigures; ++n)
        EXPECT_EQ(record.fieldText(n), expected[n - 1]) << "field " << n;
    EXPECT_EQ(record.caption, "Level : Club");
    EXPECT_EQ(record.level, 0);
    // Every counter starts at a count of 0. This includes matches, whose field text is empty.
    for (const CountedText* counted : {&record.matches, &record.totalRuns, &record.totalCatches,
                                       &record.fifties, &record.hundreds})
        EXPECT_EQ(counted->count(), 0);
}

TEST(CareerRecord, FieldsAreNumberedAsInTheSavedGame)
{
    const CareerRecord record =
        testing::RecordBuilder().playerName("Ravi").matches(12).skill("45").hundreds(3).bat("85");
    EXPECT_EQ(record.fieldText(1), "Ravi");
    EXPECT_EQ(record.fieldText(4), "12");
    EXPECT_EQ(record.fieldText(7), "45");
    EXPECT_EQ(record.fieldText(15), "3");
    EXPECT_EQ(record.fieldText(16), "85");
    // Fields are numbered 1 to 16, so 0 and 17 both throw std::out_of_range.
    EXPECT_THROW(record.fieldText(0), std::out_of_range);
    EXPECT_THROW(record.fieldText(17), std::out_of_range);
}

TEST(CountedText, CountAndTextChangeTogether)
{
    CountedText runs;
    EXPECT_EQ(runs.text(), "");
    EXPECT_EQ(runs.count(), 0);
    // -2147483647 - 1 gives INT32_MIN without a literal that is out of range. Its text must have
    // the minus and all ten digits.
    runs.set(-2147483647 - 1);
    EXPECT_EQ(runs.text(), "-2147483648");
    EXPECT_EQ(runs.count(), INT32_MIN);
    EXPECT_EQ(CountedText(250).text(), "250");
}

TEST(CountedText, ASavedTextIsKeptAsWrittenAndCountsItsNumber)
{
    const struct {
        const char* text;
        bool accepted;
        std::int32_t count;
    } cases[] = {
        {"", true, 0},
        {"20", true, 20},
        {" 12 ", true, 12},
        {"1e3", true, 1000},
        {"-0", true, 0},
        {"2147483647", true, INT32_MAX},
        {"1.5", false, 0},
        {"twelve", false, 0},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"12 runs", false, 0},
    };
    // fromText accepts spaces, an exponent and "-0", and rejects fractions, words, trailing text
    // and anything past int32. "2147483648" is one past INT32_MAX.
    for (const auto& c : cases) {
        const std::optional<CountedText> read = CountedText::fromText(c.text);
        ASSERT_EQ(read.has_value(), c.accepted) << '"' << c.text << '"';
        if (read) {
            // An accepted text is kept exactly as written, while its count holds the number it
            // stands for.
            EXPECT_EQ(read->text(), c.text);
            EXPECT_EQ(read->count(), c.count) << '"' << c.text << '"';
        }
    }
}

}  // namespace
}  // namespace battenley

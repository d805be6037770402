#include "core/career_record.h"

#include <gtest/gtest.h>

namespace battenley {
namespace {

TEST(CareerRecord, NewRecordHoldsTheDefaults)
{
    const CareerRecord record;
    const char* expected[] = {"", "", "", "", "", "0", "30", "1500", "0", "", "0", "0", "0", "0", "0", "100"};
    for (int n = 1; n <= CareerRecord::kFieldCount; ++n)
        EXPECT_EQ(record.field(n), expected[n - 1]) << "Text" << n;
    EXPECT_EQ(record.caption, "Level : Club");
    EXPECT_EQ(record.currentlevel, 0);
    EXPECT_EQ(record.tr + record.fif + record.hun + record.tc + record.mtch + record.fval + record.bat, 0);
}

TEST(CareerRecord, FieldsAreNumberedAsOnTheStatisticsScreen)
{
    CareerRecord record;
    record.field(7) = "45";
    record.field(16) = "85";
    EXPECT_EQ(record.skill, "45");
    EXPECT_EQ(record.batpercentage, "85");
    EXPECT_EQ(&record.field(1), &record.playername);
    EXPECT_THROW(record.field(0), std::out_of_range);
    EXPECT_THROW(record.field(17), std::out_of_range);
}

}  // namespace
}  // namespace battenley

#include "career/progression.h"

#include "support/fake_screens.h"

#include <gtest/gtest.h>

namespace battenley::testing {
namespace {

CareerRecord seasonInProgress()
{
    CareerRecord record;
    record.playername = "Ravi";
    record.matchesplayed = "14";
    record.totalscore = "350";
    record.average = "25";
    record.rating = "20";
    record.skill = "60";
    record.balance = "20500";
    record.batpercentage = "30";
    record.mtch = 14;
    record.tr = 350;
    return record;
}

TEST(Refresho, EachLevelSignsTheHomeTeam)
{
    const HomeDetails home{"Ravi", "Pune", "Maharashtra", "India"};
    const struct {
        std::int16_t level;
        const char* team;
        const char* salary;
        const char* skill;
        const char* caption;
    } cases[] = {{1, "Pune", "2000", "25", "Level : City "},
                 {2, "Maharashtra", "2500", "22", "Level : State"},
                 {3, "India", "3500", "20", "Level : Country"}};
    for (const auto& c : cases) {
        CareerRecord record = seasonInProgress();
        record.currentlevel = c.level;
        FakeScreens screens;
        refresho(record, c.level, home, screens);
        EXPECT_EQ(record.teamname, c.team);
        EXPECT_EQ(record.salary, c.salary);
        EXPECT_EQ(record.skill, c.skill) << "skill is replaced, whatever it was";
        EXPECT_EQ(record.caption, c.caption);
        EXPECT_EQ(record.balance, "20500");
        EXPECT_EQ(record.batpercentage, "30");
        EXPECT_EQ(screens.messages.at(1).prompt, std::string(c.team) + " Team Signs Ravi");
    }
}

TEST(Refresho, LevelBeyondCaptainClearsSilently)
{
    CareerRecord record = seasonInProgress();
    record.currentlevel = 5;
    FakeScreens screens;
    refresho(record, 5, HomeDetails{}, screens);
    EXPECT_TRUE(screens.calls.empty());
    EXPECT_EQ(record.matchesplayed, "0");
    EXPECT_EQ(record.mtch, 0);
    EXPECT_EQ(record.skill, "60");
    EXPECT_EQ(record.caption, "Level : Club");
}

TEST(Refresho, EmptyCityMakesAnEmptyTeamName)
{
    CareerRecord record = seasonInProgress();
    record.currentlevel = 1;
    FakeScreens screens;
    refresho(record, 1, HomeDetails{"Ravi", "", "X", "Y"}, screens);
    EXPECT_EQ(screens.messages.at(1).prompt, " Team Signs Ravi");
    EXPECT_EQ(record.teamname, "");
}

}  // namespace
}  // namespace battenley::testing

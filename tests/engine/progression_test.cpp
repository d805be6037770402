// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/progression.h"

#include "doubles/fake_player_view.h"
#include "doubles/record_builder.h"

#include <gtest/gtest.h>

namespace battenley::testing {
namespace {

// The figures of this mid-season record differ from every level's terms, so a test can see which
// ones enterLevel replaces and which it keeps.
CareerRecord seasonInProgress()
{
    return RecordBuilder()
        .playerName("Ravi")
        .matches(14)
        .totalRuns(350)
        .average("25")
        .rating("20")
        .skill("60")
        .balance("20500")
        .bat("30");
}

TEST(EnterLevel, EachLevelSignsTheHomeTeam)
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
    // Levels 1 to 3 take the team name from the city, the state and the country in turn. Salary
    // and skill are replaced, while balance and bat carry over. The level 1 caption keeps a
    // trailing space.
    for (const auto& c : cases) {
        CareerRecord record = seasonInProgress();
        record.level = c.level;
        FakePlayerView view;
        enterLevel(record, c.level, home, view);
        EXPECT_EQ(record.teamName, c.team);
        EXPECT_EQ(record.salary, c.salary);
        EXPECT_EQ(record.skill, c.skill) << "skill is replaced, whatever it was";
        EXPECT_EQ(record.caption, c.caption);
        EXPECT_EQ(record.balance, "20500");
        EXPECT_EQ(record.batPercentage, "30");
        // The signing prompt is the view's second message. at() throws if fewer than two messages
        // arrive.
        EXPECT_EQ(view.messages.at(1).prompt, std::string(c.team) + " Team Signs Ravi");
    }
}

// What a level pays and shows, as entering it writes it: a career taken up
// again from its figures alone is given the same.
TEST(LevelTerms, AgreeWithWhatEnteringEachLevelWrites)
{
    const HomeDetails home{"Ravi", "Pune", "Maharashtra", "India"};
    // A default record stands for level 0, whose terms are compared against levelSalary(0) and
    // levelCaption(0).
    const CareerRecord atClub;
    EXPECT_EQ(levelSalary(0), atClub.salary.lenientValue());
    EXPECT_EQ(levelCaption(0), atClub.caption);
    CareerRecord record = seasonInProgress();
    // The same record is reused for every level, so each enterLevel overwrites the terms the
    // previous level wrote.
    for (std::int16_t level = 1; level <= 4; ++level) {
        record.level = level;
        FakePlayerView view;
        enterLevel(record, level, home, view);
        // lenientValue reads the salary text as a number, so it can be compared with levelSalary.
        EXPECT_EQ(levelSalary(level), record.salary.lenientValue()) << "level " << level;
        EXPECT_EQ(levelCaption(level), record.caption) << "level " << level;
    }
}

// Every level's names, the one place the book, the outlook and the tool
// read them from; a number that is no level has none.
TEST(LevelNames, NameEachLevelFromClubToCaptain)
{
    const struct {
        int level;
        std::string_view name;
        std::string_view fullName;
    } cases[] = {
        {-1, "", ""},
        {0, "Club", "Club"},
        {1, "City", "City team"},
        {2, "State", "State team"},
        {3, "International", "International team"},
        {4, "Captain", "Captain"},
        {5, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(levelName(c.level), c.name) << "level " << c.level;
        EXPECT_EQ(levelFullName(c.level), c.fullName) << "level " << c.level;
    }
}

// Past level 4, enterLevel shows nothing and signs no team. It still resets matches to a count of
// 0 with the text "0", and the caption to the club's, while the skill stays at 60.
TEST(EnterLevel, LevelBeyondCaptainClearsSilently)
{
    CareerRecord record = seasonInProgress();
    record.level = 5;
    FakePlayerView view;
    enterLevel(record, 5, HomeDetails{}, view);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(record.matches.text(), "0");
    EXPECT_EQ(record.matches.count(), 0);
    EXPECT_EQ(record.skill, "60");
    EXPECT_EQ(record.caption, "Level : Club");
}

TEST(EnterLevel, EmptyCityMakesAnEmptyTeamName)
{
    CareerRecord record = seasonInProgress();
    record.level = 1;
    FakePlayerView view;
    enterLevel(record, 1, HomeDetails{"Ravi", "", "X", "Y"}, view);
    // The prompt is the team name followed by " Team Signs Ravi", so an empty city makes it start
    // with a space.
    EXPECT_EQ(view.messages.at(1).prompt, " Team Signs Ravi");
    EXPECT_EQ(record.teamName, "");
}

}  // namespace
}  // namespace battenley::testing

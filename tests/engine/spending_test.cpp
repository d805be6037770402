// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/club.h"
#include "career/spending.h"
#include "core/checked.h"
#include "doubles/record_builder.h"
#include "doubles/scripted_random.h"

#include <gtest/gtest.h>

namespace battenley::testing {
namespace {

// Nets open at 10000, physical exercise at 25000 and medical at 40000; a balance below 10000,
// negative ones included, opens none.
TEST(Practice, OptionsOpenByBalance)
{
    const struct {
        const char* balance;
        std::array<bool, 3> enabled;  // nets, medical, physical
    } cases[] = {{"9999", {false, false, false}},
                 {"10000", {true, false, false}},
                 {"25000", {true, false, true}},
                 {"40000", {true, true, true}},
                 {"-500", {false, false, false}}};
    for (const auto& c : cases) {
        CareerRecord record;
        record.balance = c.balance;
        EXPECT_EQ(practiceEnabled(record), c.enabled) << c.balance;
    }
}

// Nets add 2 for 10000, medical adds 15 for 40000, and physical exercise adds 5 for 20000; for
// example, 30 and 52000 become 45 and 12000 after medical.
TEST(Practice, AddsTheGainAndChargesThePrice)
{
    const struct {
        int option;
        const char* skill;
        const char* balance;
        const char* skillAfter;
        const char* balanceAfter;
    } cases[] = {{1, "30", "52000", "45", "12000"},
                 {0, "30", "10000", "32", "0"},
                 {2, "27.5", "20000", "32.5", "0"},
                 {0, "30", "6000", "32", "-4000"}};  // a balance that fell since opening
    for (const auto& c : cases) {
        CareerRecord record = RecordBuilder().skill(c.skill).balance(c.balance);
        practise(record, c.option);
        EXPECT_EQ(record.skill, c.skillAfter);
        EXPECT_EQ(record.balance, c.balanceAfter);
    }
    // The captions and messages are kept exactly as the game shows them, spelling included.
    EXPECT_EQ(kPracticeOptions[0].caption, "Nets   :  Rs.10000");
    EXPECT_EQ(kPracticeOptions[2].message,
              "Pysical Exercise Have Helped You Increase Your Skills By 5");
}

// A balance or skill that does not read as a number throws before anything changes, so the balance
// stays 50000.
TEST(Practice, DamagedValuesAreRefusedWithoutChange)
{
    CareerRecord record;
    record.balance = "lots";
    EXPECT_THROW(practiceEnabled(record), CareerDataError);
    EXPECT_THROW(practise(record, 0), CareerDataError);
    record.balance = "50000";
    record.skill = "";
    EXPECT_THROW(practise(record, 0), CareerDataError);
    EXPECT_EQ(record.balance, "50000");
}

// A bat costs 4000 and always comes back to 100, even from 100; buyBat itself does not check the
// balance, so 2000 becomes -2000.
TEST(BatStore, BuyingCostsFourThousandAndRestoresTheBat)
{
    CareerRecord record;
    record.balance = "3999";
    EXPECT_FALSE(batAffordable(record));
    record.balance = "4000";
    EXPECT_TRUE(batAffordable(record));
    record.batPercentage = "100";
    buyBat(record);
    EXPECT_EQ(record.balance, "0");
    EXPECT_EQ(record.batPercentage, "100");

    record.balance = "2000";  // opened at 12000, then 10000 went on nets
    record.batPercentage = "15";
    buyBat(record);
    EXPECT_EQ(record.balance, "-2000");
    EXPECT_EQ(record.batPercentage, "100");

    record.balance = "?";
    EXPECT_THROW(batAffordable(record), CareerDataError);
}

// drawClub reseeds, then draws once, and the draw times five picks the club: 0.5 gives the third,
// and 0.99999994, the largest float below one, still gives the fifth.
TEST(Club, ReseedsThenDrawsOneOfFive)
{
    const struct {
        float draw;
        const char* club;
    } cases[] = {{0.0f, "MSCA Club"},
                 {0.2f, "Junoir Railways Club"},
                 {0.5f, "Azad Maiden Sports Assoiciation"},
                 {0.7f, "SPC Club"},
                 {0.99999994f, "Trade India Club"}};
    for (const auto& c : cases) {
        ScriptedRandom random{c.draw};
        EXPECT_EQ(drawClub(random), c.club);
        EXPECT_EQ(random.log, (std::vector<std::string>{"reseed", "draw"}));
    }
}

TEST(Club, EachClubAboutEquallyOften)
{
    FakeClock clock;
    Random random(clock, 12345);
    std::array<int, 5> offered{};
    for (int run = 0; run < 5000; ++run) {
        // The clock moves 1.37 seconds a run, since each draw follows a reseed.
        clock.seconds = 30000 + run * 1.37;
        const auto club = drawClub(random);
        for (std::size_t i = 0; i < kClubs.size(); ++i)
            offered[i] += kClubs[i] == club;
    }
    // Each of the five clubs must come within 150 of its even share of 1000.
    for (int count : offered)
        EXPECT_NEAR(count, 1000, 150);
}

}  // namespace
}  // namespace battenley::testing

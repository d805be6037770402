// SPDX-License-Identifier: GPL-3.0-or-later
// Ways of playing as data: each policy's choices on records made by hand,
// the sentence it describes itself in, its note on match fixing with the
// press's own odds, and the policy that plays and waits playing as that
// player always has.
#include "outlook/policy.h"

#include <gtest/gtest.h>

#include "career/spending.h"
#include "core/checked.h"
#include "doubles/record_builder.h"
#include "doubles/scripted_random.h"
#include "match/career_messages.h"
#include "match/press.h"
#include "outlook/plays_and_waits_player.h"

namespace battenley::testing {
namespace {

// The values practiceBeforeMatch returns for the three choices, as compared in the table below.
constexpr int kNets = 0;
constexpr int kMedical = 1;
constexpr int kPhysical = 2;

// The skill defaults to 30 when a case does not set one.
CareerRecord recordWith(const char* balance, const char* bat, const char* skill = "30")
{
    return RecordBuilder()
        .playerName("Ravi")
        .teamName("SPC Club")
        .balance(balance)
        .bat(bat)
        .skill(skill);
}

TEST(Policy, PracticeChosenBeforeAMatch)
{
    const struct {
        PracticeChoice practice;
        std::int64_t keep;
        const char* balance;
        std::optional<int> chosen;
    } cases[] = {
        {PracticeChoice::Never, 0, "1000000", std::nullopt},
        {PracticeChoice::Nets, 4000, "14000", kNets},
        {PracticeChoice::Nets, 4000, "13999", std::nullopt},  // would leave less than a bat
        {PracticeChoice::Physical, 4000, "24000", kPhysical},
        {PracticeChoice::Medical, 4000, "44000", kMedical},
        {PracticeChoice::Medical, 4000, "43999", std::nullopt},
        {PracticeChoice::Medical, 30000, "69999", std::nullopt},
        {PracticeChoice::Medical, 0, "40000", kMedical},
        // The most skill for its price that the balance allows.
        {PracticeChoice::BestValue, 4000, "44000", kMedical},
        {PracticeChoice::BestValue, 4000, "43999", kPhysical},
        {PracticeChoice::BestValue, 4000, "23999", kNets},
        {PracticeChoice::BestValue, 4000, "13999", std::nullopt},
        {PracticeChoice::BestValue, 30000, "50000", kPhysical},
    };
    for (const auto& c : cases) {
        const Policy policy{.practice = c.practice, .keepAfterPractice = c.keep};
        EXPECT_EQ(practiceBeforeMatch(policy, recordWith(c.balance, "100")), c.chosen)
            << static_cast<int>(c.practice) << " with Rs. " << c.balance;
    }
    // The game's own check of the balance: a balance that is no number is
    // the record's fault, not a choice.
    EXPECT_THROW(practiceBeforeMatch({.practice = PracticeChoice::Nets}, recordWith("lots", "100")),
                 CareerDataError);
}

TEST(Policy, BatBoughtAtItsThresholdWhenTheBalancePays)
{
    const struct {
        int buyAt;
        const char* bat;
        const char* balance;
        bool buys;
    } cases[] = {
        {0, "0", "4000", true},    {0, "5", "90000", false},   {0, "-5", "3999", false},
        {50, "50", "4000", true},  {50, "55", "90000", false}, {50, "45", "3999", false},
        {75, "75", "10000", true}, {75, "80", "10000", false},
    };
    for (const auto& c : cases) {
        const Policy policy{.buyBatAt = c.buyAt};
        CareerRecord record = recordWith(c.balance, c.bat);
        EXPECT_EQ(buysBatBeforeMatch(policy, record), c.buys) << c.buyAt << " " << c.bat;
        const double before = record.batPercentage.lenientValue();
        PolicyPlayer player(policy);
        // PolicyPlayer must act on the same decision buysBatBeforeMatch reports: a full bat when
        // it buys, the same bat otherwise.
        player.beforeMatch(record);
        EXPECT_EQ(record.batPercentage.lenientValue(), c.buys ? 100 : before);
    }
}

TEST(Policy, TheBatComesFirstAndPracticeSpendsWhatIsLeft)
{
    // Rs. 48000 and a worn bat: the bat takes 4000, medical takes 40000 and
    // leaves the 4000 the policy keeps.
    const Policy policy{.practice = PracticeChoice::Medical, .keepAfterPractice = 4000};
    CareerRecord record = recordWith("48000", "0", "20");
    PolicyPlayer(policy).beforeMatch(record);
    EXPECT_EQ(record.batPercentage.lenientValue(), 100);
    EXPECT_EQ(record.balance.lenientValue(), 4000);
    // Medical raised the skill from 20 to 35.
    EXPECT_EQ(record.skill.lenientValue(), 35);

    // One session a match, however rich.
    CareerRecord rich = recordWith("1000000", "100", "20");
    PolicyPlayer(policy).beforeMatch(rich);
    EXPECT_EQ(rich.skill.lenientValue(), 35);
    // 1000000 less one medical session of 40000 gives 960000, so only one session is taken even
    // though many more are affordable.
    EXPECT_EQ(rich.balance.lenientValue(), 960000);
}

TEST(Policy, TheBookieAnsweredAsThePolicySays)
{
    PolicyPlayer taker({.takeBookie = true});
    PolicyPlayer refuser({.takeBookie = false});
    EXPECT_EQ(taker.showMessage(kBookieOffer), Answer::Ok);
    EXPECT_EQ(refuser.showMessage(kBookieOffer), Answer::Cancel);
    // Only the bookie's box depends on takeBookie.
    for (const Message* box : {&kBatUnplayable, &kFired, &kFoundGuilty}) {
        EXPECT_EQ(taker.showMessage(*box), Answer::Ok);
        EXPECT_EQ(refuser.showMessage(*box), Answer::Ok);
    }
}

TEST(Policy, DescribesItselfInOneSentence)
{
    // The default policy describes itself exactly as the player who plays and waits.
    EXPECT_EQ(describePolicy(kPlaysAndWaitsPolicy), PlaysAndWaitsPlayer{}.description());
    EXPECT_EQ(
        describePolicy({.practice = PracticeChoice::Medical,
                        .keepAfterPractice = 4000,
                        .buyBatAt = 50,
                        .takeBookie = true}),
        "answers every box with OK, the bookie's offer too (match fixing: each acceptance "
        "has a 40\u00a0% chance of being found guilty, which ends the career), buys a new bat "
        "whenever the old one is at 50 % or less and the balance allows, and before every "
        "match takes "
        "medical enhancements whenever the balance keeps Rs. 4000 after paying.");
    // policySentence is the capitalised form of the same description.
    EXPECT_EQ(policySentence({.practice = PracticeChoice::BestValue, .keepAfterPractice = 30000}),
              "Answers every box with OK but turns the bookie down, buys a new bat whenever the "
              "old one is worn out and the balance allows, and before every match takes the "
              "practice with the most skill for its price whenever the balance keeps Rs. 30000 "
              "after paying.");
    // describeDifferences names only what differs from the default policy, so the default itself
    // gives an empty text.
    EXPECT_EQ(describeDifferences(kPlaysAndWaitsPolicy), "");
    EXPECT_EQ(describeDifferences({.buyBatAt = 50, .takeBookie = true}),
              "takes the bookie's money, which is match fixing: each acceptance has a 40\u00a0% "
              "chance of being found guilty, which ends the career and buys a new bat whenever "
              "the old one is at 50 % or less and the balance allows");
    EXPECT_EQ(describeDifferences({.practice = PracticeChoice::Nets, .keepAfterPractice = 30000}),
              "before every match takes nets whenever the balance keeps Rs. 30000 after paying");
    // Every compared way must be one line ending in a period.
    for (const NamedPolicy& way : kComparedPolicies) {
        const std::string text = describePolicy(way.policy);
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_TRUE(text.ends_with(".")) << text;
    }
}

// The chance the texts give is the press's: the share of verdict draws, over
// draws spread evenly from 0 to 1, that end an acceptance in "found guilty".
TEST(Policy, TheGuiltyChanceIsThatOfThePresssVerdict)
{
    constexpr int kSteps = 1000;
    const HomeDetails home{"Ravi", "Pune", "Maharashtra", "India"};
    int guilty = 0;
    for (int step = 0; step < kSteps; ++step) {
        CareerRecord record = recordWith("100", "100");
        // Midpoints of 1000 equal steps, such as 0.3995 and 0.4005, so no draw equals k/1000
        // exactly. The share of guilty verdicts is counted as the fraction of these steps.
        ScriptedRandom random{(static_cast<float>(step) + 0.5f) / kSteps};
        PolicyPlayer taker({.takeBookie = true});
        CareerRun run;
        PressContext context{random, taker, home, run};
        if (answerBookieOffer(record, context) == PressEnd::FoundGuilty)
            ++guilty;
    }
    EXPECT_DOUBLE_EQ(guiltyChancePerAcceptance(), static_cast<double>(guilty) / kSteps);
    EXPECT_DOUBLE_EQ(guiltyChancePerAcceptance(), 0.4);
    EXPECT_EQ(matchFixingNote(),
              "match fixing: each acceptance has a 40\u00a0% chance of being found guilty, which "
              "ends the career");
    // Every text that shows a way taking the money says it is match fixing.
    for (const Policy& taker :
         {Policy{.takeBookie = true},
          Policy{.practice = PracticeChoice::Nets, .buyBatAt = 75, .takeBookie = true}}) {
        EXPECT_NE(describePolicy(taker).find(matchFixingNote()), std::string::npos);
        EXPECT_NE(policySentence(taker).find(matchFixingNote()), std::string::npos);
        EXPECT_NE(describeDifferences(taker).find(matchFixingNote()), std::string::npos);
    }
    // A text for a way that refuses the bookie must not mention match fixing at all.
    EXPECT_EQ(describePolicy(kPlaysAndWaitsPolicy).find("match fixing"), std::string::npos);
}

TEST(Policy, TheComparedWaysAreTheFourNamedOnes)
{
    // The ways are checked by position, so their order is part of what is required: the default
    // way first, then BestValue keeping the price of a bat, buying at 50, and taking the bookie.
    ASSERT_EQ(kComparedPolicies.size(), 4u);
    EXPECT_EQ(kComparedPolicies[0].name, "Plays & waits");
    EXPECT_EQ(kComparedPolicies[0].policy, kPlaysAndWaitsPolicy);
    EXPECT_EQ(kComparedPolicies[1].policy.practice, PracticeChoice::BestValue);
    EXPECT_EQ(kComparedPolicies[1].policy.keepAfterPractice, kBatPrice);
    EXPECT_EQ(kComparedPolicies[2].policy, (Policy{.buyBatAt = 50}));
    EXPECT_EQ(kComparedPolicies[3].policy, (Policy{.takeBookie = true}));
}

}  // namespace
}  // namespace battenley::testing

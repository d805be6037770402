// SPDX-License-Identifier: GPL-3.0-or-later
// What follows a match: skill news, retirement, promotion, the report, the
// high score, the worn-out bat, the ends of a career and the bookie.
#include "press_fixture.h"

namespace battenley::testing {
namespace {

using Events = PressTest;
using Calls = std::vector<std::string>;

// The texts the report line may take after a match; kThousand is also what events.reportLine holds
// when the 1000-run bonus comes.
const char* const kReward = "Your Score Has Helped You Increase Your Skills By 5";
const char* const kLoss = "Your Score Has Lost You Some Valuable Skills";
const char* const kThousand = "You Have Crossed 1000 Runs. You Have Increased Your Skills By 5";

TEST_F(Events, SkillNewsKeepsTheLastRuleThatApplied)
{
    // The reward of 5 comes at a score of at least skill − 3 (30 with 27 earns it, 26 does not),
    // the loss of 3 at a score of 5 or less (5 loses, 6 does not). At skill 8 a score of 5 meets
    // both: 8 + 5 − 3 = 10, and the loss text, applied last, is the one left on the line.
    const struct {
        const char* skill;
        double score;
        const char* news;  // nullptr: the line is not touched
        const char* skillAfter;
    } cases[] = {
        {"30", 27, kReward, "35"},                         // exactly skill - 3 earns the reward
        {"30", 26, nullptr, "30"}, {"8", 5, kLoss, "10"},  // reward and loss both: +5 - 3
        {"30", 5, kLoss, "27"},    {"30", 6, nullptr, "30"},
    };
    for (const auto& c : cases) {
        // A high score of 100 is above every score in the table, so no high score box joins the
        // calls.
        record = RecordBuilder().skill(c.skill).highScore("100");
        freshView();
        play({drawFor(c.score), kNoCatch, kNoBookie});
        EXPECT_EQ(record.skill, c.skillAfter) << c.skill << "/" << c.score;
        if (c.news) {
            EXPECT_EQ(view.reportMessage, c.news);
        }
        // Comparing the text alone could not tell an untouched line from one set earlier; counting
        // the setReportMessage calls shows whether the line was written at all.
        const bool touched = std::count(view.calls.begin(), view.calls.end(), "reportMessage") > 0;
        EXPECT_EQ(touched, c.news != nullptr) << c.skill << "/" << c.score;
    }
}

TEST_F(Events, ThousandRunsBonusComesOncePerRun)
{
    // 995 + 8 = 1003 crosses 1000, and the bonus alone takes skill from 100 to 105: a score of 8
    // is below 97 (skill − 3) for the reward and above 5 for the loss.
    record = RecordBuilder(record).totalRuns(995).matches(40).skill("100").highScore("100");
    play({drawFor(8), kNoCatch, kNoBookie});
    EXPECT_EQ(record.totalRuns.text(), "1003");
    EXPECT_EQ(view.reportMessage, kThousand);
    EXPECT_EQ(record.skill, "105");
    EXPECT_TRUE(run.thousandRunBonusGiven);
    EXPECT_TRUE(events.thousandRuns);
    EXPECT_EQ(events.reportLine, kThousand);

    // The second match goes from 1003 to 1011; already past 1000, it brings no bonus and no report
    // line.
    freshView();
    play({drawFor(8), kNoCatch, kNoBookie});
    EXPECT_EQ(record.skill, "105");
    EXPECT_TRUE(view.reportMessage.empty());
    EXPECT_FALSE(events.thousandRuns);
    EXPECT_TRUE(events.reportLine.empty());

    // A later career of the same run passing 1000 gets nothing either.
    record = RecordBuilder().totalRuns(999).matches(40).skill("100").highScore("100");
    play({drawFor(8), kNoCatch, kNoBookie});
    // Skill stays 100 although 999 + 8 = 1007 crosses 1000: the flag that withholds the bonus is
    // kept in `run`, which a new record does not clear.
    EXPECT_EQ(record.skill, "100");
}

TEST_F(Events, RewardAndBonusTogetherShowTheBonus)
{
    // 990 + 20 = 1010 crosses 1000 and 20 is at least 17 (skill − 3), so both give 5: 20 + 5 + 5 =
    // 30, and the bonus text is the one shown.
    record = RecordBuilder(record).totalRuns(990).matches(40).skill("20").highScore("100");
    play({drawFor(20), kNoCatch, kNoBookie});
    EXPECT_EQ(view.reportMessage, kThousand);
    EXPECT_EQ(record.skill, "30");
}

TEST_F(Events, NormalPressFillsAndShowsTheReport)
{
    // kOneCatch gives floor(3.5) = 3, one catch. Score and catches reach the report before the
    // statistics screen is hidden and the report shown, and the high score box comes last, over
    // the report; with no skill news there is no reportMessage call.
    play({drawFor(12), kOneCatch, kNoBookie});
    EXPECT_EQ(
        view.calls,
        (Calls{"reportScore", "reportCatches", "hideStatistics", "showReport", "box:Battenley"}));
    EXPECT_EQ(view.reportScore, "12");
    EXPECT_EQ(view.reportCatches, "1");
    // A first match is a new high score and nothing else.
    EXPECT_TRUE(events.newHighScore);
    EXPECT_FALSE(events.promoted || events.thousandRuns || events.batWornOut);
    EXPECT_EQ(events.bookie, MatchEvents::Bookie::NotMet);
}

TEST_F(Events, NewHighScoreIsAnnouncedWithTwoBlanksBeforeTheDigits)
{
    // With a high score of 40, a score of 57 beats it, so exactly one box comes up, the high
    // score's.
    record = RecordBuilder(record).skill("60").highScore("40");
    play({drawFor(57), kNoCatch, kNoBookie});
    ASSERT_EQ(view.messages.size(), 1u);
    const ShownMessage& box = view.messages[0];
    EXPECT_EQ(box.prompt, "You have made a new High Score!!!Your new High Score is  57.");
    EXPECT_EQ(box.title, "Battenley");
    EXPECT_EQ(box.icon, Icon::Information);
    EXPECT_EQ(box.buttons, Buttons::Ok);
    EXPECT_EQ(record.highScore, "57");

    freshView();
    // A match wears the bat by 5 (100 to 95 in the promotion test below), so it is set back to 100
    // for drawFor(57) to score 57 again, now only equal to the high score.
    record.batPercentage = "100";
    play({drawFor(57), kNoCatch, kNoBookie});
    EXPECT_TRUE(view.messages.empty()) << "equalling the high score is not a new one";
    EXPECT_FALSE(events.newHighScore);
}

TEST_F(Events, RetirementAfterTwoHundredMatchesAsCaptain)
{
    const struct {
        std::int16_t level;
        std::int32_t matchesBefore;
        bool retires;
    } cases[] = {{4, 200, true}, {4, 199, false}, {3, 500, false}, {5, 300, false}};
    for (const auto& c : cases) {
        // Thirty runs a match is good enough to keep the job.
        record = RecordBuilder()
                     .level(c.level)
                     .caption("Level : Country")
                     .matches(c.matchesBefore)
                     .totalRuns(c.matchesBefore * 30)
                     .rating("100")
                     .highScore("100");
        freshView();
        if (c.retires) {
            // Retiring takes only the score and catch draws: no promotion or bookie draw is
            // scripted.
            EXPECT_EQ(play({drawFor(30), kNoCatch}), PressEnd::Retired);
            // Skill news may come first; nothing of the report follows.
            EXPECT_EQ(Calls(view.calls.end() - 3, view.calls.end()),
                      (Calls{"box:You Retire", "closeStatistics", "showMenu"}));
            EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "showReport"), 0);
            EXPECT_EQ(view.messages[0].prompt, "And then the time came, when you had to reitre");
        } else {
            // Levels 0 to 3 would draw for promotion; captains and beyond do not.
            const bool draws = c.level <= 3;
            // The level 3 case meets all three promotion conditions (average 30, far over 12
            // matches, rating 100), so kNoPromotion fills its draw and keeps the level.
            if (draws)
                EXPECT_EQ(play({drawFor(30), kNoCatch, kNoPromotion, kNoBookie}), PressEnd::Played);
            else
                EXPECT_EQ(play({drawFor(30), kNoCatch, kNoBookie}), PressEnd::Played);
        }
    }
}

// One promotion check: the record before a match of 25 runs, and whether the press should take a
// promotion draw for it.
struct PromotionCase {
    std::int32_t runsBefore;
    std::int32_t matchesBefore;
    const char* ratingBefore;  // the match adds 2 for 25 runs
    bool draws;
};

TEST_F(Events, PromotionDrawNeedsAllThreeConditions)
{
    // After the match: average (total runs / matches), matches, rating.
    const PromotionCase cases[] = {
        {250, 11, "13", true},   // 275 / 12 > 20, 12 matches, rating 15
        {215, 11, "13", false},  // 240 / 12 is exactly 20
        {225, 10, "13", false},  // 11 matches
        {250, 11, "12", false},  // rating 14
    };
    for (const auto& c : cases) {
        record = RecordBuilder()
                     .totalRuns(c.runsBefore)
                     .matches(c.matchesBefore)
                     .rating(c.ratingBefore)
                     .skill("60")
                     .highScore("100");
        // Only the first case scripts a promotion draw; the cases differ in how many draws the
        // press takes, not in the level it leaves.
        if (c.draws)
            play({drawFor(25), kNoCatch, kNoPromotion, kNoBookie});
        else
            play({drawFor(25), kNoCatch, kNoBookie});
        // kNoPromotion keeps even the case that draws at level 0.
        EXPECT_EQ(record.level, 0);
    }
}

TEST_F(Events, PromotionToTheCityTeam)
{
    // 7000 + 1500 (the level 0 salary, as 2499 to 3999 shows below) makes the 8500 checked later;
    // the nine catches, plus this match's two, are wiped by the reset.
    record = RecordBuilder(record)
                 .totalRuns(250)
                 .matches(11)
                 .rating("13")
                 .skill("60")
                 .highScore("100")
                 .balance("7000")
                 .totalCatches(9);
    play({drawFor(25), kTwoCatches, kPromote, kNoBookie});

    ASSERT_GE(view.messages.size(), 2u);
    const ShownMessage& selected = view.messages[0];
    EXPECT_EQ(selected.title, "You Have Been Selected");
    EXPECT_EQ(selected.prompt,
              " You Have Been Selected In The City Team. Your Statistics Will Be Reset. "
              "Your Salary is now Rs.2000");
    // The statistics already read 0 while the first box is up.
    const CareerRecord& atBox = *selected.recordAtBox;
    for (const std::string* text :
         {&atBox.matches.text(), &atBox.totalRuns.text(), &atBox.average.text(),
          &atBox.totalCatches.text(), &atBox.rating.text(), &atBox.highScore.text(),
          &atBox.fifties.text(), &atBox.hundreds.text()})
        EXPECT_EQ(*text, "0");
    // The counts are summed as well as the texts compared, so a reset that changed only the shown
    // text would fail here.
    EXPECT_EQ(atBox.totalRuns.count() + atBox.totalCatches.count() + atBox.fifties.count()
                  + atBox.hundreds.count() + atBox.matches.count(),
              0);
    EXPECT_EQ(view.messages[1].prompt, "Pune Team Signs Ravi");
    EXPECT_EQ(view.messages[1].title, "Battenley");

    // Skill ends at 25, not 60, and the bat has worn from 100 to 95 in the one match.
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.caption, "Level : City ");
    EXPECT_EQ(record.teamName, "Pune");
    EXPECT_EQ(record.salary, "2000");
    EXPECT_EQ(record.skill, "25");
    EXPECT_EQ(record.balance, "8500");
    EXPECT_EQ(record.batPercentage, "95");
    // The promoting match is a new high score at the new level.
    ASSERT_EQ(view.messages.size(), 3u);
    EXPECT_EQ(view.messages[2].prompt,
              "You have made a new High Score!!!Your new High Score is  25.");
    EXPECT_EQ(record.highScore, "25");
    // The promoting match is not counted at the new level: matches read 0 after it, though its 25
    // stands as the high score.
    EXPECT_EQ(record.matches.text(), "0");
    EXPECT_TRUE(events.promoted);
    EXPECT_TRUE(events.newHighScore);

    // The next match counts from the new level, catches included.
    freshView();
    play({drawFor(10), kOneCatch, kNoBookie});
    // One match and one catch: the two catches of the promoting match went with the reset.
    EXPECT_EQ(record.matches.text(), "1");
    EXPECT_EQ(record.totalCatches.text(), "1");
    EXPECT_FALSE(events.promoted);
}

TEST_F(Events, CaptaincyOnlyCongratulates)
{
    record = RecordBuilder(record)
                 .level(3)
                 .caption("Level : Country")
                 .teamName("India")
                 .totalRuns(250)
                 .matches(11)
                 .rating("13")
                 .skill("60")
                 .highScore("100");
    // A copy from before the press, to show that caption, team and salary come through the
    // captaincy unchanged.
    const CareerRecord before = record;
    play({drawFor(25), kNoCatch, kPromote, kNoBookie});
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].title, "Congratulation");
    EXPECT_EQ(view.messages[0].prompt,
              "Congratulations. You Have Been Assigned The Captaincy Of Your Team.");
    EXPECT_EQ(view.messages[0].icon, Icon::Information);
    EXPECT_EQ(record.level, 4);
    // Unlike the move to the City team, the captaincy resets nothing: 11 matches plus this one
    // make 12.
    EXPECT_EQ(record.matches.text(), "12");
    EXPECT_EQ(record.caption, before.caption);
    EXPECT_EQ(record.teamName, before.teamName);
    EXPECT_EQ(record.salary, before.salary);
}

TEST_F(Events, WornOutBatWithoutMoneyEndsTheCareer)
{
    // The balance comes to 3999 after the salary.
    record = RecordBuilder(record).bat("5").balance("2499");
    // Only a catch draw is scripted: with a worn-out bat the score takes no draw of its own, and
    // the career ends before any bookie draw.
    EXPECT_EQ(play({kNoCatch}), PressEnd::NoMoneyForBat);
    // The store is opened and hidden again before the Game Over box, and the statistics screen
    // closes before the report is hidden.
    EXPECT_EQ(view.calls,
              (Calls{"reportMessage", "reportScore", "reportCatches", "hideStatistics",
                     "showReport", "box:Buy a new bat", "openBatStore", "hideBatStore",
                     "box:Game Over", "closeStatistics", "hideReport", "showMenu"}));
    EXPECT_EQ(view.messages[0].prompt,
              " Your Bat Has Become Unplayable. You will have to buy a new bat");
    EXPECT_EQ(view.messages[1].prompt,
              "You Don't Have Enough Money To Buy A Bat. You Cannot Continue Your Career.");
}

TEST_F(Events, WornOutBatWithFourThousandLeavesTheStoreOpen)
{
    // 2500 + 1500 = 4000 is enough where 3999 above is not; the press ends with the store left
    // open for the player to buy.
    record = RecordBuilder(record).bat("5").balance("2500");
    EXPECT_EQ(play({kNoCatch, kNoBookie}), PressEnd::Played);
    EXPECT_EQ(view.calls.back(), "openBatStore");
    EXPECT_EQ(record.balance, "4000");
    EXPECT_TRUE(events.batWornOut);
}

TEST_F(Events, PoorSkillEndsTheCareerBeforeAnyOffer)
{
    record = RecordBuilder(record).skill("6").matches(40).highScore("10");
    // Skill falls to 3 with an average of 0: the career ends here, so no
    // dismissal and no bookie draw follow even though both would apply.
    EXPECT_EQ(play({drawFor(0), kNoCatch}), PressEnd::SkillExhausted);
    // A high score of 10 keeps a score of 0 from bringing a high score box, so You Lose is the
    // only one.
    EXPECT_EQ(view.titles(), (std::vector<std::string>{"You Lose"}));
    EXPECT_EQ(view.messages[0].prompt, "You Don't Have Enough Skills To Play Cricket");
    // The career ends as the other endings here do: statistics closed, report hidden, menu shown.
    EXPECT_EQ(Calls(view.calls.end() - 3, view.calls.end()),
              (Calls{"closeStatistics", "hideReport", "showMenu"}));
}

TEST_F(Events, FiredAfterThirtyMatchesBelowFifteen)
{
    const struct {
        std::int32_t runsBefore;  // the match adds 10 in the 31st match
        bool fired;
    } cases[] = {{454, true}, {455, false}};
    for (const auto& c : cases) {
        record = RecordBuilder().matches(30).totalRuns(c.runsBefore).highScore("50");
        freshView();
        if (c.fired) {
            EXPECT_EQ(play({drawFor(10), kNoCatch}), PressEnd::Fired);
            EXPECT_EQ(view.messages.back().prompt,
                      "You Have Been Given Many Opportunities. You Are Fired");
            EXPECT_EQ(view.messages.back().title, "You Lose");
        } else {
            // The kept player goes on to the bookie draw; the fired one takes none.
            EXPECT_EQ(play({drawFor(10), kNoCatch, kNoBookie}), PressEnd::Played);
        }
    }
}

// The match's runs reach whoever keeps the career's history even from a
// press that ends the career and closes the record.
TEST_F(Events, TheScoreComesWithTheEventsOfEveryPress)
{
    // 100 + 10 = 110 over 31 matches is far below 15, so the press fires the player, yet
    // events.score still carries the 10 runs.
    record = RecordBuilder(record).matches(30).totalRuns(100).highScore("50");
    EXPECT_EQ(play({drawFor(10), kNoCatch}), PressEnd::Fired);
    EXPECT_EQ(events.score, 10);

    // A new record and a press that plays on: the score arrives the same way when the career goes
    // on.
    record = RecordBuilder().highScore("50");
    EXPECT_EQ(play({drawFor(23), kNoCatch, kNoBookie}), PressEnd::Played);
    EXPECT_EQ(events.score, 23);
}

TEST_F(Events, BookieOfferAnsweredCancelChangesNothing)
{
    record.balance = "100";
    // The first answer dismisses the high score box; Cancel then refuses the offer.
    view.answers = {Answer::Ok, Answer::Cancel};
    // kBookie gives floor(25 × 0.42) = 10, which brings the offer, and is the third and last draw:
    // score, catches, bookie.
    EXPECT_EQ(play({drawFor(12), kNoCatch, kBookie}), PressEnd::Played);
    ASSERT_EQ(view.messages.size(), 2u);  // high score, then the offer
    EXPECT_EQ(view.messages[1].title, "A Bookie Seeks You...");
    EXPECT_EQ(view.messages[1].prompt,
              "A Match Bookie Offers You Rs.60000, If You Play Badly In The Next Match.");
    EXPECT_EQ(view.messages[1].buttons, Buttons::OkCancel);
    // Only the salary is added: 100 + 1500 = 1600.
    EXPECT_EQ(record.balance, "1600");
    EXPECT_EQ(std::count(random.log.begin(), random.log.end(), "draw"), 3)
        << "no inquiry after a refusal";
    EXPECT_EQ(events.bookie, MatchEvents::Bookie::Refused);
}

TEST_F(Events, AcceptedBribeThenTheInquiry)
{
    // A high score of 100 keeps the high score box away, so the one box is the offer, accepted by
    // the view's default Ok.
    record = RecordBuilder(record).highScore("100").balance("100");
    EXPECT_EQ(play({drawFor(12), kNoCatch, kBookie, kInnocent}), PressEnd::Played);
    // 100 + 1500 salary + 60000 bribe = 61600; kInnocent lets the verdict draw pass.
    EXPECT_EQ(record.balance, "61600");
    EXPECT_EQ(std::count(random.log.begin(), random.log.end(), "draw"), 4)
        << "the inquiry drew its verdict";
    EXPECT_EQ(events.bookie, MatchEvents::Bookie::Taken);

    // The bat is put back to 100 so drawFor(12) again scores 12.
    record.batPercentage = "100";
    freshView();
    // 61600 + 1500 + 60000 = 123100, the balance under the guilty box; kGuilty gives floor(5 ×
    // 0.7) = 3.
    EXPECT_EQ(play({drawFor(12), kNoCatch, kBookie, kGuilty}), PressEnd::FoundGuilty);
    ASSERT_EQ(view.messages.size(), 2u);
    EXPECT_EQ(view.messages[1].title, "You Are Found Guilty");
    EXPECT_EQ(view.messages[1].prompt,
              " In An Inquiry You Were Found Guilty Of Match Fixing. "
              "You Are Sacked With You Medals Stripped Off.");
    // The money came in at once, before the verdict.
    EXPECT_EQ(view.messages[1].recordAtBox->balance, "123100");
    // Being found guilty ends the career the same way as poor skill above.
    EXPECT_EQ(Calls(view.calls.end() - 3, view.calls.end()),
              (Calls{"closeStatistics", "hideReport", "showMenu"}));
}

}  // namespace
}  // namespace battenley::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// The match itself: salary, wear, score, milestones, catches, average, rating.
#include <climits>
#include <string>

#include "core/checked.h"
#include "press_fixture.h"

namespace battenley::testing {
namespace {

using Match = PressTest;

// A first match at the defaults: the bat goes from 100 to 95, and the 17 runs become the match
// score, the total and the average alike.
TEST_F(Match, FirstMatchOfANewCareer)
{
    // drawFor inverts the score formula against the skill and the bat after its five points of
    // wear, so this draw yields exactly 17 runs.
    const float scoreDraw = drawFor(17);
    // The three draws are used in order: score, catches, bookie. play also fails the test if any
    // draw is left over.
    EXPECT_EQ(play({scoreDraw, kNoCatch, kNoBookie}), PressEnd::Played);
    EXPECT_EQ(record.balance, "1500");
    EXPECT_EQ(record.batPercentage, "95");
    EXPECT_EQ(record.matches.text(), "1");
    EXPECT_EQ(record.matchScore, "17");
    EXPECT_EQ(record.totalRuns.text(), "17");
    EXPECT_EQ(record.average, "17");
    EXPECT_EQ(record.matchCatches, "0");
    EXPECT_EQ(record.totalCatches.text(), "0");
    // 17 runs lie in the 15 to 19 band, which the band table below gives as a rating of 1.
    EXPECT_EQ(record.rating, "1");
    EXPECT_EQ(record.fifties.text(), "0");
    // The score draw takes skill x bat as its argument; the clock reseeds
    // the generator before the catches.
    EXPECT_EQ(random.log, (std::vector<std::string>{"draw", "reseed", "draw", "draw"}));
    // The view is handed the same score and catches texts that the record holds.
    EXPECT_EQ(view.reportScore, "17");
    EXPECT_EQ(view.reportCatches, "0");
}

// The band's change goes through the rating's text before the catches are
// added: a rating with more digits than the text keeps rounds twice.
TEST_F(Match, RatingTakesTheBandThroughItsTextBeforeTheCatches)
{
    const struct {
        const char* before;
        float catches;
        const char* after;
    } cases[] = {
        {"98.77157743104549", kOneCatch, "100.771577431046"},    // in one step: ...045
        {"97.99573780376252", kTwoCatches, "100.995737803762"},  // in one step: ...763
        {"98.77157743104549", kNoCatch, "99.7715774310455"},
    };
    // The 15 runs give +1, which is written to the rating's fifteen-digit text first. The catches
    // are then added to that rounded value. For example, 98.77157743104549 + 1 is written as
    // 99.7715774310455, and one catch then makes it 100.771577431046.
    for (const auto& c : cases) {
        // Reassigning record gives each case a fresh record, with only the rating set.
        record = RecordBuilder().rating(c.before);
        play({drawFor(15), c.catches, kNoBookie});
        EXPECT_EQ(record.rating, c.after) << c.before;
    }
}

TEST_F(Match, SkillThirtyWithAFreshBatScoresUpToFortySeven)
{
    record.skill = "30";
    // 0.99999994f is the largest float below 1. 0.99999994 × 30 × 95/60 is just under 47.5, and it
    // floors to 47, the highest score skill 30 can reach on a bat worn from 100 to 95.
    play({0.99999994f, kNoCatch, kNoBookie});
    EXPECT_EQ(record.matchScore, "47");
}

TEST_F(Match, MilestonesCountFiftiesAndHundreds)
{
    const struct {
        double score;
        const char* fifties;
        const char* hundreds;
    } cases[] = {{49, "0", "0"}, {50, "1", "0"}, {99, "1", "0"}, {100, "1", "1"}};
    for (const auto& c : cases) {
        // The high score keeps its box out of the way.
        record = RecordBuilder().skill("200").highScore("1000");
        play({drawFor(c.score), kNoCatch, kNoBookie});
        EXPECT_EQ(record.fifties.text(), c.fifties) << c.score;
        EXPECT_EQ(record.hundreds.text(), c.hundreds) << c.score;
        // Subtracting '0' reads the single digit of the expected text, so each count must match
        // its text.
        EXPECT_EQ(record.fifties.count(), c.fifties[0] - '0');
        EXPECT_EQ(record.hundreds.count(), c.hundreds[0] - '0');
    }
}

TEST_F(Match, RatingMovesWithTheScoreBand)
{
    const struct {
        double score;
        const char* rating;
    } cases[] = {{0, "-3"}, {9, "-3"}, {10, "-1"}, {14, "-1"}, {15, "1"}, {19, "1"}, {20, "2"},
                 {29, "2"}, {30, "3"}, {39, "3"},  {40, "4"},  {49, "4"}, {50, "5"}, {120, "5"}};
    for (const auto& c : cases) {
        record = RecordBuilder().skill("200").highScore("1000");
        play({drawFor(c.score), kNoCatch, kNoBookie});
        EXPECT_EQ(record.rating, c.rating) << "score " << c.score;
    }
}

TEST_F(Match, CatchesAddToTotalAndRating)
{
    const struct {
        float draw;
        const char* catches;
        const char* total;
        const char* rating;
    } cases[] = {
        {kNoCatch, "0", "4", "1"}, {kOneCatch, "1", "5", "2"}, {kTwoCatches, "2", "6", "3"}};
    for (const auto& c : cases) {
        // Starting from four catches, each catch adds one to the match's catches, the total and
        // the rating, on top of the +1 that 15 runs give.
        record = RecordBuilder().totalCatches(4);
        play({drawFor(15), c.draw, kNoBookie});
        EXPECT_EQ(record.matchCatches, c.catches);
        EXPECT_EQ(record.totalCatches.text(), c.total);
        // std::stoi reads the expected text, so the count is checked against the same number as
        // the text.
        EXPECT_EQ(record.totalCatches.count(), std::stoi(c.total));
        EXPECT_EQ(record.rating, c.rating) << "15 runs give +1, each catch one more";
    }
}

TEST_F(Match, AverageIsRoundedHalfToEvenToTwoDecimals)
{
    const struct {
        std::int32_t runsBefore;
        std::int32_t matchesBefore;
        double score;
        const char* average;
    } cases[] = {{96, 7, 5, "12.62"}, {94, 7, 5, "12.38"}, {10, 2, 0, "3.33"}, {0, 0, 12, "12"}};
    for (const auto& c : cases) {
        record = RecordBuilder()
                     .totalRuns(c.runsBefore)
                     .matches(c.matchesBefore)
                     .highScore("99")
                     .skill("10");
        play({drawFor(c.score), kNoCatch, kNoBookie});
        EXPECT_EQ(record.average, c.average) << c.runsBefore << "+" << c.score;
    }
}

TEST_F(Match, LoadedCareerGoesOnFromItsTotals)
{
    record = RecordBuilder(record).matches(20).totalRuns(400).average("20").highScore("60");
    play({drawFor(23), kNoCatch, kNoBookie});
    EXPECT_EQ(record.matches.text(), "21");
    EXPECT_EQ(record.totalRuns.text(), "423");
    // (400 + 23) / 21 = 20.142857… is written as 20.14. The average comes from the totals, not
    // from moving the stored "20".
    EXPECT_EQ(record.average, "20.14");
}

TEST_F(Match, BatAtFivePlaysAtZeroAndRepeatsThePreviousDraw)
{
    // Enough for a new bat: the press goes on.
    record = RecordBuilder(record).bat("5").balance("5000");
    // Only two draws are scripted. With the bat worn to 0, the score draw repeats the previous
    // draw and takes nothing from the script. The zero share then gives 0 runs and the lowest
    // band's -3.
    play({kNoCatch, kNoBookie});
    EXPECT_EQ(random.log.front(), "repeat");
    EXPECT_EQ(record.matchScore, "0");
    EXPECT_EQ(record.batPercentage, "0");
    EXPECT_EQ(record.rating, "-3");
}

TEST_F(Match, WornOutBatReseedsFromItsArgumentAndScoresBelowZero)
{
    record = RecordBuilder(record).bat("0").balance("50000").totalRuns(10).matches(1);
    play({0.5f, kNoCatch, kNoBookie});  // 0.5 x 30 x (-5 / 60) = -1.25
    // The bat worn from 0 to -5 makes the draw's argument negative, which the log records as a
    // reseeding draw.
    EXPECT_EQ(random.log.front(), "draw(negative)");
    EXPECT_EQ(record.batPercentage, "-5");
    // -1.25 floors to -2, which takes the total from 10 down to 8.
    EXPECT_EQ(record.matchScore, "-2");
    EXPECT_EQ(record.totalRuns.text(), "8");
    EXPECT_EQ(view.reportScore, "-2");
}

TEST_F(Match, DamagedRecordIsRefusedBeforeAnythingChanges)
{
    const struct {
        const char* what;
        // Each damage sits at or past a bound. A bat of -32766 worn by five would be -32771, below
        // int16's -32768. Matches or runs at INT32_MAX cannot take one more. A balance plus a
        // salary of 1.7e308 goes past the largest double.
        void (*damage)(CareerRecord&);
    } cases[] = {
        {"skill not a number", [](CareerRecord& r) { r.skill = "thirty"; }},
        {"empty skill", [](CareerRecord& r) { r.skill = ""; }},
        {"bat not a number", [](CareerRecord& r) { r.batPercentage = "new"; }},
        {"bat beyond 16 bits", [](CareerRecord& r) { r.batPercentage = "40000"; }},
        {"bat worn below 16 bits", [](CareerRecord& r) { r.batPercentage = "-32766"; }},
        {"matches at their bound", [](CareerRecord& r) { r.matches.set(INT32_MAX); }},
        {"runs at their bound", [](CareerRecord& r) { r.totalRuns.set(INT32_MAX); }},
        {"a score beyond any counter", [](CareerRecord& r) { r.skill = "1e300"; }},
        {"a balance beyond a double", [](CareerRecord& r) { r.balance = r.salary = "1.7e308"; }},
    };
    for (const auto& c : cases) {
        // Each damage is applied alone to a default record, and that record is kept to compare
        // against afterwards.
        CareerRecord damaged;
        c.damage(damaged);
        record = damaged;
        // freshView clears the calls from the previous case, so the empty-calls check covers this
        // case only.
        freshView();
        random.script = {0.5f, kNoCatch, kNoBookie};
        // The context is built by hand because play() would let the exception escape before its
        // own checks.
        PressContext context{random, view, home, run};
        EXPECT_THROW(playNextMatch(record, context), CareerDataError) << c.what;
        EXPECT_EQ(record, damaged) << c.what;
        EXPECT_TRUE(view.calls.empty()) << c.what;
    }
}

// The score's draw takes the skill's share in single precision: a share
// beyond it ends the career before anything is drawn or changed, where one
// just inside it is drawn and then breaks a counter, and a worn-out bat's
// share of nothing plays as always.
TEST_F(Match, SkillBeyondTheDrawsRangeIsRefusedBeforeTheDraw)
{
    const struct {
        const char* skill;
        const char* bat;
        const char* error;  // what the press says, or nullptr when it plays
        // firstDraw is the first entry of the generator's log, or nullptr when nothing was drawn.
        const char* firstDraw;
    } cases[] = {
        {"1e39", "100", "The career cannot go on: its skill is out of range.", nullptr},
        {"-1e39", "100", "The career cannot go on: its skill is out of range.", nullptr},
        {"2.15e38", "100", "The career cannot go on: its skill is out of range.", nullptr},
        {"2.14e38", "100", "The total score is out of range.", "draw"},
        {"1e39", "5", nullptr, "repeat"},
    };
    // The skill times the worn bat's 95/60 must fit a float. 2.14e38 gives about 3.39e38, within
    // the largest float of about 3.40e38, so it is drawn and then overflows the total. 2.15e38
    // gives about 3.404e38 and is refused. A bat of 5 wears to a zero share, so even 1e39 plays.
    for (const auto& c : cases) {
        const CareerRecord before = RecordBuilder(record).skill(c.skill).bat(c.bat);
        record = before;
        freshView();
        // Replacing random whole also empties its log, so log.front() belongs to this case.
        random = ScriptedRandom{0.5f, kNoCatch, kNoBookie};
        PressContext context{random, view, home, run};
        std::string error;
        try {
            playNextMatch(record, context);
        } catch (const CareerDataError& e) {
            error = e.what();
        }
        // Empty strings mean no error and no draw, so one comparison covers both outcomes.
        EXPECT_EQ(error, c.error ? c.error : "") << c.skill;
        EXPECT_EQ(random.log.empty() ? "" : random.log.front(), c.firstDraw ? c.firstDraw : "")
            << c.skill;
        // Only a refusal is checked for an untouched record and view.
        if (c.error) {
            EXPECT_EQ(record, before) << c.skill;
            EXPECT_TRUE(view.calls.empty()) << c.skill;
        }
    }
}

// The average divides the runs by the matches with this one: a damaged count
// of -1 is refused before anything is drawn or changed, while -2 plays on.
TEST_F(Match, MatchCountOfMinusOneIsRefusedBeforeTheAverageDividesByNothing)
{
    // A count of -1 becomes 0 with this match, so the average would divide by zero. With -2 the
    // count becomes -1, and the runs over -1 give a negative average.
    const CareerRecord damaged = RecordBuilder(record).matches(-1).highScore("100");
    record = damaged;
    // The script is set directly because this first press is expected to throw.
    random.script = {drawFor(12), kNoCatch, kNoBookie};
    PressContext context{random, view, home, run};
    try {
        playNextMatch(record, context);
        ADD_FAILURE() << "a count of -1 was played";
    } catch (const CareerDataError& e) {
        EXPECT_STREQ(e.what(), "The number of matches is out of range.");
    }
    EXPECT_EQ(record, damaged);
    // An empty log shows that the refusal came before any draw.
    EXPECT_TRUE(random.log.empty());
    EXPECT_TRUE(view.calls.empty());

    // The copy of the damaged record changes only the match count.
    record = RecordBuilder(damaged).matches(-2);
    EXPECT_EQ(play({drawFor(12), kNoCatch, kNoBookie}), PressEnd::Played);
    EXPECT_EQ(record.matches.text(), "-1");
    EXPECT_EQ(record.average, "-12");
}

}  // namespace
}  // namespace battenley::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// Ways compared and the coach's search: the same results on any number of
// threads, the figures of each way those of the simulator, a search whose
// answer is plain, and a stop heeded within a match.
#include "outlook/coach.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "city_player.h"
#include "outlook/outlook_runner.h"
#include "outlook/plays_and_waits_player.h"

namespace battenley::testing {
namespace {

const HomeDetails kHome{"Ravi", "Pune", "Maharashtra", "India"};

OutlookRequest cityRequest(std::int64_t careers, std::uint64_t seed)
{
    OutlookRequest request;
    request.record = cityPlayer().playerName("Ravi").balance("25000");
    request.home = kHome;
    request.careers = careers;
    request.seed = seed;
    return request;
}

CoachRequest smallCoach(const OutlookRequest& outlook, CoachGoal goal)
{
    CoachRequest request;
    request.outlook = outlook;
    request.goal = goal;
    request.screenCareers = 3 * kOutlookChunk;
    request.confirmCareers = 10 * kOutlookChunk;
    return request;
}

TEST(Compare, EachWayIsTheSimulatorsOutlookForItsPolicy)
{
    const OutlookRequest request = cityRequest(5 * kOutlookChunk + 9, 3);
    const Comparison comparison = compareWays(request, kComparedPolicies);
    ASSERT_EQ(comparison.ways.size(), kComparedPolicies.size());
    EXPECT_FALSE(comparison.cancelled);
    for (std::size_t i = 0; i < kComparedPolicies.size(); ++i) {
        EXPECT_EQ(comparison.ways[i].name, kComparedPolicies[i].name);
        EXPECT_EQ(comparison.ways[i].outlook,
                  simulateOutlook(request, PolicyPlayer(kComparedPolicies[i].policy)));
    }
    // The first way is the plain outlook's player, who plays and waits.
    EXPECT_EQ(comparison.ways[0].outlook, simulateOutlook(request, PlaysAndWaitsPlayer{}));
    // The ways differ: the bookie's money ends careers in an inquiry.
    const auto guilty = static_cast<std::size_t>(OutlookEnding::FoundGuilty);
    EXPECT_EQ(comparison.ways[0].outlook.endings[guilty].count, 0);
    EXPECT_GT(comparison.ways[3].outlook.endings[guilty].count, 0);
}

TEST(Compare, SameResultsOnOneTwoOrEightThreads)
{
    OutlookRequest request = cityRequest(6 * kOutlookChunk + 5, 8);
    request.threads = 1;
    const Comparison one = compareWays(request, kComparedPolicies);
    for (const unsigned threads : {2u, 8u}) {
        request.threads = threads;
        EXPECT_EQ(compareWays(request, kComparedPolicies), one) << threads;
    }
}

TEST(Coach, SameAdviceOnOneTwoOrEightThreads)
{
    OutlookRequest outlook = cityRequest(0, 21);
    outlook.threads = 1;
    const CoachAdvice one = coach(smallCoach(outlook, CoachGoal::MostRuns));
    EXPECT_FALSE(one.cancelled);
    EXPECT_EQ(one.candidates, coachCandidates(false).size());
    for (const unsigned threads : {2u, 8u}) {
        outlook.threads = threads;
        EXPECT_EQ(coach(smallCoach(outlook, CoachGoal::MostRuns)), one) << threads;
    }
    // Another seed may advise otherwise, but the same seed never does.
    outlook.threads = 2;
    EXPECT_EQ(coach(smallCoach(outlook, CoachGoal::MostRuns)), one);
}

TEST(Coach, FiguresAreThoseOfTheSimulatorOnTheConfirmingCareers)
{
    const CoachRequest request = smallCoach(cityRequest(0, 5), CoachGoal::Captain);
    const CoachAdvice advice = coach(request);
    ASSERT_FALSE(advice.cancelled);
    // The best way and the player who plays and waits are confirmed on the
    // same careers,
    // other ones than the screening's.
    OutlookRequest confirm = request.outlook;
    confirm.careers = request.confirmCareers;
    confirm.seed = coachConfirmSeed(request.outlook.seed);
    EXPECT_NE(confirm.seed, request.outlook.seed);
    EXPECT_EQ(advice.confirmCareers, request.confirmCareers);
    EXPECT_EQ(advice.playsAndWaitsFigure,
              goalFigure(simulateOutlook(confirm, PlaysAndWaitsPlayer{}), CoachGoal::Captain));
    EXPECT_EQ(advice.bestFigure,
              goalFigure(simulateOutlook(confirm, PolicyPlayer(advice.best)), CoachGoal::Captain));
    EXPECT_GE(advice.bestFigure.estimate, advice.playsAndWaitsFigure.estimate)
        << "the player who plays and waits is always among the confirmed";
    EXPECT_EQ(advice.beatsPlaysAndWaits, advice.bestFigure.low > advice.playsAndWaitsFigure.high);
}

TEST(Coach, ARichPlayerWithLittleSkillIsToldToPractise)
{
    OutlookRequest outlook = cityRequest(0, 2);
    outlook.record =
        RecordBuilder().playerName("Ravi").teamName("SPC Club").skill("12").balance("5000000");
    const CoachAdvice advice = coach(smallCoach(outlook, CoachGoal::International));
    ASSERT_FALSE(advice.cancelled);
    EXPECT_TRUE(advice.beatsPlaysAndWaits);
    EXPECT_NE(advice.best.practice, PracticeChoice::Never) << describePolicy(advice.best);
    EXPECT_GT(advice.bestFigure.low, advice.playsAndWaitsFigure.high);
}

TEST(Coach, AStopIsHeededWithinAMatch)
{
    // Stopped as the first candidate's screening ends: nothing more is played
    // than the match under way on each thread.
    CoachRequest request = smallCoach(cityRequest(0, 4), CoachGoal::Captain);
    request.outlook.threads = 2;
    std::stop_source stop;
    std::size_t reports = 0;
    const CoachAdvice advice =
        coach(request, stop.get_token(), [&](std::size_t done, std::size_t total) {
            ++reports;
            EXPECT_EQ(done, reports);
            EXPECT_GT(total, coachCandidates(false).size());
            stop.request_stop();
        });
    EXPECT_TRUE(advice.cancelled);
    EXPECT_EQ(reports, 1u);

    // A stop from another thread while a long screening runs.
    CoachRequest endless = smallCoach(cityRequest(0, 4), CoachGoal::Captain);
    endless.screenCareers = 5'000'000;
    std::stop_source later;
    CoachAdvice stopped;
    std::jthread runner([&] { stopped = coach(endless, later.get_token()); });
    later.request_stop();
    runner.join();
    EXPECT_TRUE(stopped.cancelled);

    // Comparing stops too.
    std::stop_source before;
    before.request_stop();
    const Comparison comparison =
        compareWays(cityRequest(1000, 1), kComparedPolicies, before.get_token());
    EXPECT_TRUE(comparison.cancelled);
    EXPECT_TRUE(comparison.ways.empty());
}

TEST(Coach, GoalsByTheirWords)
{
    for (std::size_t i = 0; i < kCoachGoals; ++i) {
        const auto goal = static_cast<CoachGoal>(i);
        EXPECT_EQ(coachGoalFromKey(coachGoalKey(goal)), goal);
        EXPECT_FALSE(coachGoalName(goal).empty());
    }
    EXPECT_EQ(coachGoalFromKey("captain"), CoachGoal::Captain);
    EXPECT_EQ(coachGoalFromKey("retire-captain"), CoachGoal::RetireAsCaptain);
    EXPECT_EQ(coachGoalFromKey("Captain"), std::nullopt);
    EXPECT_EQ(coachGoalFromKey(""), std::nullopt);
}

TEST(Coach, CandidatesAreDistinctAndHoldThePlaysAndWaitsWay)
{
    for (const bool withBookie : {false, true}) {
        const std::vector<Policy> candidates = coachCandidates(withBookie);
        EXPECT_NE(std::find(candidates.begin(), candidates.end(), kPlaysAndWaitsPolicy),
                  candidates.end());
        for (std::size_t i = 0; i < candidates.size(); ++i)
            for (std::size_t j = i + 1; j < candidates.size(); ++j)
                EXPECT_FALSE(candidates[i] == candidates[j]) << i << " " << j;
    }
}

TEST(Coach, TheBookiesMoneyIsSearchedOnlyWhenAskedFor)
{
    const std::vector<Policy> honest = coachCandidates(false);
    const std::vector<Policy> all = coachCandidates(true);
    EXPECT_TRUE(
        std::none_of(honest.begin(), honest.end(), [](const Policy& p) { return p.takeBookie; }));
    // Asked for, every honest way is there with its twin that takes the
    // money, the honest ones first in the same order (so that their
    // screening is the same as without the bookie).
    ASSERT_EQ(all.size(), 2 * honest.size());
    for (std::size_t i = 0; i < honest.size(); ++i) {
        EXPECT_EQ(all[i], honest[i]);
        Policy twin = honest[i];
        twin.takeBookie = true;
        EXPECT_EQ(all[honest.size() + i], twin);
    }
}

// A worn bat and Rs. 500: the bookie's Rs. 60000 would buy a new one.
OutlookRequest wornBatRequest()
{
    OutlookRequest request = cityRequest(0, 7);
    request.record = cityPlayer().playerName("Ravi").balance("500").bat("20");
    return request;
}

TEST(Coach, MatchFixingIsNeverAdvisedUnlessAskedFor)
{
    for (std::size_t i = 0; i < kCoachGoals; ++i) {
        const auto goal = static_cast<CoachGoal>(i);
        const CoachRequest request = smallCoach(wornBatRequest(), goal);
        ASSERT_FALSE(request.allowBookie) << "a request leaves the bookie out unless told";
        const CoachAdvice advice = coach(request);
        ASSERT_FALSE(advice.cancelled);
        EXPECT_EQ(advice.candidates, coachCandidates(false).size());
        EXPECT_FALSE(advice.best.takeBookie) << coachGoalKey(goal);
    }
    // Asked for, the ways that take the money are searched too.
    CoachRequest asked = smallCoach(wornBatRequest(), CoachGoal::MostRuns);
    asked.allowBookie = true;
    EXPECT_EQ(coach(asked).candidates, coachCandidates(true).size());
    // The book's request never asks.
    EXPECT_FALSE(coachRequestFor(wornBatRequest(), CoachGoal::MostRuns).allowBookie);
}

TEST(Coach, TheRunsGoalGivesTheMedianBesideTheMean)
{
    Outlook outlook;
    outlook.medianRuns = 12;
    outlook.meanRuns = {830.5, 700.25, 960.75};
    outlook.reached[static_cast<std::size_t>(OutlookLevel::Captain)] = wilson(3, 10);
    EXPECT_EQ(goalFigure(outlook, CoachGoal::MostRuns),
              (GoalFigure{830.5, 700.25, 960.75, std::int64_t{12}}));
    // A chance has no median.
    EXPECT_EQ(goalFigure(outlook, CoachGoal::Captain).medianRuns, std::nullopt);
    EXPECT_EQ(goalFigure(outlook, CoachGoal::Captain).estimate, 0.3);
}

}  // namespace
}  // namespace battenley::testing

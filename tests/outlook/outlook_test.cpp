// SPDX-License-Identifier: GPL-3.0-or-later
// The career outlook: the same results on any number of threads, a stop
// that is heeded between matches, the simulated player's choices, agreement
// with the game's own press, and statistics that add up.
#include "outlook/outlook.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "career/spending.h"
#include "core/convert.h"
#include "doubles/draws.h"
#include "doubles/fake_player_view.h"
#include "doubles/record_builder.h"
#include "doubles/scripted_random.h"
#include "match/career_messages.h"
#include "outlook/plays_and_waits_player.h"

namespace battenley::testing {
namespace {

const HomeDetails kHome{"Ravi", "Pune", "Maharashtra", "India"};

RecordBuilder newCareer() { return RecordBuilder().playerName("Ravi").teamName("SPC Club"); }

// A career that does not end by itself for millions of matches: past the
// captaincy no one retires or is promoted, and an average this high is
// never fired nor lets the skill run out, however the skill goes.
RecordBuilder endlessCareer()
{
    return newCareer()
        .level(5)
        .caption(kCaptionCountry)
        .skill("100")
        .totalRuns(2'000'000'000)
        .matches(1);
}

OutlookRequest requestFor(CareerRecord record, std::int64_t careers, std::uint64_t seed)
{
    OutlookRequest request;
    request.record = std::move(record);
    request.home = kHome;
    request.careers = careers;
    request.seed = seed;
    return request;
}

// Compares whole Outlook values, so splitting the careers over threads must not change a single
// figure. With ten chunks plus 17 careers there are eleven chunks, the last holding only 17, so a
// thread count that divides the work unevenly is covered too.
TEST(Outlook, SameResultsOnOneTwoOrEightThreads)
{
    // Several chunks and a last one only partly filled.
    const std::int64_t careers = 10 * kOutlookChunk + 17;
    // Two seeds, so that agreement on one seed cannot pass by chance.
    for (const std::uint64_t seed : {1u, 20261212u}) {
        OutlookRequest request = requestFor(newCareer(), careers, seed);
        // One thread gives the reference that the runs on two and eight threads must equal.
        request.threads = 1;
        const Outlook one = simulateOutlook(request, PlaysAndWaitsPlayer{});
        EXPECT_EQ(one.careers, careers);
        EXPECT_FALSE(one.cancelled);
        for (const unsigned threads : {2u, 8u}) {
            request.threads = threads;
            EXPECT_EQ(simulateOutlook(request, PlaysAndWaitsPlayer{}), one)
                << threads << " threads";
        }
    }
}

TEST(Outlook, TheSeedDecidesTheResults)
{
    // Requests a and b are built alike, so they must give equal outlooks, while c differs only in
    // its seed.
    const Outlook a = simulateOutlook(requestFor(newCareer(), 500, 1), PlaysAndWaitsPlayer{});
    const Outlook b = simulateOutlook(requestFor(newCareer(), 500, 1), PlaysAndWaitsPlayer{});
    const Outlook c = simulateOutlook(requestFor(newCareer(), 500, 2), PlaysAndWaitsPlayer{});
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c) << "another seed plays other careers";
}

// continuationSeeds must give the same pair for the same seed and index, and a generator seed that
// fits in 24 bits. Each clock seed here is compared only with that of seed 9 at index 0.
TEST(Outlook, ContinuationSeedsComeFromTheSeedTheChunkAndThePlace)
{
    const ContinuationSeeds first = continuationSeeds(9, 0);
    EXPECT_EQ(first.generator, continuationSeeds(9, 0).generator);
    EXPECT_EQ(first.clock, continuationSeeds(9, 0).clock);
    EXPECT_LE(first.generator, 0xFFFFFFu);
    std::vector<std::uint64_t> clocks;
    // Indices on both sides of a chunk boundary and deep into a later chunk. None of them may
    // repeat the first clock seed, so neither the chunk nor the place within it can be dropped
    // from the derivation.
    for (const std::int64_t index :
         {std::int64_t{1}, kOutlookChunk - 1, kOutlookChunk, 5 * kOutlookChunk + 3})
        clocks.push_back(continuationSeeds(9, index).clock);
    // Another seed at the same index must also move the clock.
    clocks.push_back(continuationSeeds(10, 0).clock);
    for (const std::uint64_t clock : clocks)
        EXPECT_NE(clock, first.clock);
}

// Two clocks with the same seed must give identical readings, and another seed must give a
// different first one.
TEST(OutlookClock, MovesOnOneToTenSecondsAReadingAndDependsOnItsSeedAlone)
{
    OutlookClock clock(77);
    OutlookClock twin(77);
    OutlookClock other(78);
    double previous = clock.secondsSinceMidnight();
    EXPECT_EQ(twin.secondsSinceMidnight(), previous);
    EXPECT_NE(other.secondsSinceMidnight(), previous);
    for (int i = 0; i < 100000; ++i) {
        const double now = clock.secondsSinceMidnight();
        ASSERT_EQ(now, twin.secondsSinceMidnight());
        ASSERT_GE(now, 0);
        ASSERT_LT(now, 86400);
        // A reading below the previous one has passed midnight. For example, a previous reading of
        // 86395 and a new one of 3 give a step of 3 + 86400 - 86395 = 8 seconds.
        const double step = now >= previous ? now - previous : now + 86400 - previous;
        ASSERT_GE(step, 1) << i;
        ASSERT_LE(step, 10) << i;
        // A reading times 1024 must be a whole number, so each reading is a whole count of 1/1024
        // seconds.
        ASSERT_EQ(now * 1024, std::floor(now * 1024)) << "whole 1/1024 s";
        previous = now;
    }
}

// The player who plays and waits, but raises a flag after a number of matches, so that a
// test knows the simulation is well under way.
class WatchedPlayer final : public OutlookPlayer {
public:
    // The counter and the flag are held by reference. Every clone therefore adds to one shared
    // count, however many threads play.
    WatchedPlayer(std::atomic<long>& matches, long signalAfter, std::atomic<bool>& signal)
        : matches_(matches), signalAfter_(signalAfter), signal_(signal)
    {
    }
    std::string_view description() const override { return inner_.description(); }
    void beforeMatch(CareerRecord& record) override
    {
        // The pre-increment returns the new count, and equality raises the flag exactly once, on
        // the signalAfter-th match counted over all copies.
        if (++matches_ == signalAfter_)
            signal_ = true;
        inner_.beforeMatch(record);
    }
    std::unique_ptr<OutlookPlayer> clone() const override
    {
        // The clone shares the same counter and flag rather than starting new ones.
        return std::make_unique<WatchedPlayer>(matches_, signalAfter_, signal_);
    }
    Answer showMessage(const Message& message) override { return inner_.showMessage(message); }

private:
    PlaysAndWaitsPlayer inner_;
    std::atomic<long>& matches_;
    long signalAfter_;
    std::atomic<bool>& signal_;
};

TEST(Outlook, AStopFromAnotherThreadIsHeededBetweenMatches)
{
    // One endless career with no cap worth the name: only the stop ends it.
    OutlookRequest request = requestFor(endlessCareer(), 1, 3);
    // A cap of 2^62 matches is never reached, so the single career can end only by the stop.
    request.matchCap = std::int64_t{1} << 62;
    std::atomic<long> matches{0};
    std::atomic<bool> underWay{false};
    const WatchedPlayer player(matches, 1000, underWay);
    std::stop_source stop;
    Outlook outlook;
    // The outlook is written only on the worker thread and is read after join, so the test never
    // reads it while it is being written.
    std::jthread runner([&] { outlook = simulateOutlook(request, player, stop.get_token()); });
    while (!underWay)
        std::this_thread::yield();
    stop.request_stop();
    // The count is read after request_stop, so any match counted later was played after the stop
    // was asked for.
    const long atStop = matches;
    runner.join();
    EXPECT_TRUE(outlook.cancelled);
    EXPECT_EQ(outlook.careers, 0) << "an unfinished chunk is not counted";
    EXPECT_GE(atStop, 1000);
    EXPECT_LE(matches - atStop, 1) << "at most the match under way when the stop came";
}

// A player whose every clone fails, as a fault beyond the record's values
// would, once it has played a few matches.
class FailingPlayer final : public OutlookPlayer {
public:
    std::string_view description() const override { return "fails"; }
    void beforeMatch(CareerRecord& record) override
    {
        // Each instance fails on the 51st match it sees. A clone starts again from zero, because
        // clone makes a new object instead of copying the count.
        if (++matches_ > 50)
            throw std::runtime_error("out of order");
        inner_.beforeMatch(record);
    }
    std::unique_ptr<OutlookPlayer> clone() const override
    {
        return std::make_unique<FailingPlayer>();
    }
    Answer showMessage(const Message& message) override { return inner_.showMessage(message); }

private:
    PlaysAndWaitsPlayer inner_;
    int matches_ = 0;
};

TEST(Outlook, AFailureOnAnyThreadComesBackToTheCaller)
{
    // The runtime_error thrown inside a worker must reach the caller with its type intact, whether
    // there is one thread or eight. Forty chunks give every thread work.
    for (const unsigned threads : {1u, 2u, 8u}) {
        OutlookRequest request = requestFor(newCareer(), 40 * kOutlookChunk, 11);
        request.threads = threads;
        EXPECT_THROW(simulateOutlook(request, FailingPlayer{}), std::runtime_error) << threads;
    }
    // More careers than memory can count fail before any is played.
    OutlookRequest huge = requestFor(newCareer(), std::int64_t{1} << 62, 11);
    // Only some std::exception is required here, not a particular type.
    EXPECT_THROW(simulateOutlook(huge, PlaysAndWaitsPlayer{}), std::exception);
}

TEST(Outlook, AStopAmongManyCareersKeepsTheFinishedChunks)
{
    OutlookRequest request = requestFor(newCareer(), 1'000'000, 4);
    request.threads = 2;
    std::stop_source stop;
    std::atomic<std::int64_t> reported{0};
    // The progress callback must always see the total of a million careers, and a done count that
    // grows strictly from call to call even with two threads. It asks for a stop once three chunks
    // are done.
    const Outlook outlook = simulateOutlook(request, PlaysAndWaitsPlayer{}, stop.get_token(),
                                            [&](std::int64_t done, std::int64_t total) {
                                                EXPECT_EQ(total, 1'000'000);
                                                EXPECT_GT(done, reported.load());
                                                reported = done;
                                                if (done >= 3 * kOutlookChunk)
                                                    stop.request_stop();
                                            });
    EXPECT_TRUE(outlook.cancelled);
    EXPECT_GE(outlook.careers, 3 * kOutlookChunk);
    EXPECT_LT(outlook.careers, 1'000'000);
    EXPECT_EQ(outlook.careers % kOutlookChunk, 0) << "whole chunks only";
    // The endings must still account for every kept career, so no part of an abandoned chunk leaks
    // into the counts.
    std::int64_t ended = 0;
    for (const Probability& p : outlook.endings)
        ended += p.count;
    EXPECT_EQ(ended, outlook.careers);
}

TEST(Outlook, ACareerThatNeverEndsStopsAtTheCapAndStillPlays)
{
    // Seventy endless careers capped at 300 matches. Each ends at the cap, so every one is still
    // playing, and the median and the 90th percentile of matches both equal the cap.
    OutlookRequest request = requestFor(endlessCareer(), 70, 5);
    request.matchCap = 300;
    const Outlook outlook = simulateOutlook(request, PlaysAndWaitsPlayer{});
    const auto& stillPlaying =
        outlook.endings[static_cast<std::size_t>(OutlookEnding::StillPlaying)];
    EXPECT_EQ(stillPlaying.count, 70);
    EXPECT_EQ(stillPlaying.estimate, 1);
    EXPECT_EQ(outlook.medianMatches, 300);
    EXPECT_EQ(outlook.percentile90Matches, 300);
    // More than 300 runs over 300 matches means the median career scored above one run a match.
    EXPECT_GT(outlook.medianRuns, 300) << "a skill of 100 scores well every match";
}

TEST(Outlook, ValuesLeavingTheirRangeBreakTheCareerOff)
{
    // Runs near the top of their counter: the next good score overflows it.
    CareerRecord record = endlessCareer().totalRuns(2147483600).matches(30000000);
    OutlookRequest request = requestFor(record, 20, 6);
    const Outlook outlook = simulateOutlook(request, PlaysAndWaitsPlayer{});
    // All 20 careers must end as BrokenOff and none in any other way.
    EXPECT_EQ(outlook.endings[static_cast<std::size_t>(OutlookEnding::BrokenOff)].count, 20);
}

TEST(Outlook, ProbabilitiesAddUpAndIntervalsHoldTheirEstimates)
{
    // A skill good enough to be promoted now and then.
    CareerRecord record = newCareer().skill("45");
    // 3000 careers with seed 8. The estimates checked below are exact fractions of this total.
    const Outlook outlook = simulateOutlook(requestFor(record, 3000, 8), PlaysAndWaitsPlayer{});
    ASSERT_EQ(outlook.careers, 3000);
    double sum = 0;
    std::int64_t counted = 0;
    for (const Probability& p : outlook.endings) {
        sum += p.estimate;
        counted += p.count;
    }
    EXPECT_EQ(counted, 3000) << "every career ends one way, still playing included";
    EXPECT_NEAR(sum, 1.0, 1e-12);
    // Starting from the number of careers keeps even the first level at or below the total. Each
    // later level may not exceed the one before, so the levels must be in their order of reaching.
    std::int64_t previousReached = outlook.careers;
    for (const Probability& p : outlook.reached) {
        EXPECT_LE(p.count, previousReached) << "a level is reached through the one below";
        previousReached = p.count;
    }
    EXPECT_GT(outlook.reached[0].count, 0);
    const auto holdsItsEstimate = [](const Probability& p) {
        // The estimate must be exactly count / 3000, computed in double as here.
        EXPECT_EQ(p.estimate, static_cast<double>(p.count) / 3000);
        EXPECT_LE(p.low, p.estimate);
        EXPECT_GE(p.high, p.estimate);
        EXPECT_GE(p.low, 0);
        EXPECT_LE(p.high, 1);
        // The interval must be strictly wider than a point, even for a count of 0 or 3000, where
        // one bound sits on 0 or 1.
        EXPECT_LT(p.low, p.high);
    };
    for (const Probability& p : outlook.endings)
        holdsItsEstimate(p);
    for (const Probability& p : outlook.reached)
        holdsItsEstimate(p);
    EXPECT_LE(outlook.medianMatches, outlook.percentile90Matches);
    EXPECT_GT(outlook.medianMatches, 0);
}

TEST(Outlook, LevelsAlreadyHeldCountAsReached)
{
    // A record already at level 2 must count City and State as reached in all 200 careers,
    // whatever is played afterwards.
    CareerRecord record = newCareer().atLevel(2);
    const Outlook outlook = simulateOutlook(requestFor(record, 200, 9), PlaysAndWaitsPlayer{});
    EXPECT_EQ(outlook.reached[static_cast<std::size_t>(OutlookLevel::City)].estimate, 1);
    EXPECT_EQ(outlook.reached[static_cast<std::size_t>(OutlookLevel::State)].estimate, 1);
}

TEST(Wilson, KnownIntervals)
{
    const struct {
        std::int64_t count;
        std::int64_t total;
        double low;
        double high;
    } cases[] = {
        {5, 10, 0.236593, 0.763407},  {0, 10, 0.0, 0.277533},          {10, 10, 0.722467, 1.0},
        {1, 100, 0.001767, 0.054486}, {500, 1000, 0.469070, 0.530930},
    };
    for (const auto& c : cases) {
        const Probability p = wilson(c.count, c.total);
        EXPECT_EQ(p.count, c.count);
        EXPECT_DOUBLE_EQ(p.estimate, static_cast<double>(c.count) / c.total);
        EXPECT_NEAR(p.low, c.low, 1e-6) << c.count << "/" << c.total;
        EXPECT_NEAR(p.high, c.high, 1e-6) << c.count << "/" << c.total;
    }
    // An empty total gives a default Probability instead of dividing by zero.
    EXPECT_EQ(wilson(0, 0), Probability{});
}

TEST(PlaysAndWaitsPlayer, RefusesTheBookieAndTakesEveryOtherBox)
{
    PlaysAndWaitsPlayer player;
    // Only the bookie's offer is refused. Every other box, including one that has nothing but a
    // prompt, gets OK.
    EXPECT_EQ(player.showMessage(kBookieOffer), Answer::Cancel);
    for (const Message* box :
         {&kBatUnplayable, &kNoMoneyForBat, &kSkillExhausted, &kFired, &kFoundGuilty})
        EXPECT_EQ(player.showMessage(*box), Answer::Ok) << box->title;
    EXPECT_EQ(player.showMessage({.prompt = "Game saved"}), Answer::Ok);
    EXPECT_EQ(player.description(),
              "answers every box with OK but turns the bookie down, buys a new bat whenever the "
              "old one is worn out and the balance allows, and never practises.");
    // The description is one line, so it can appear in a single-line place.
    EXPECT_EQ(player.description().find('\n'), std::string_view::npos) << "one line";
}

TEST(PlaysAndWaitsPlayer, BuysABatWhenTheOldOneIsWornOutAndTheBalanceAllows)
{
    const struct {
        const char* bat;
        const char* balance;
        bool buys;
    } cases[] = {
        {"0", "4000", true},       {"-5", "12500", true}, {"0", "3999", false},
        {"-10", "3999.99", false}, {"5", "90000", false}, {"100", "90000", false},
    };
    for (const auto& c : cases) {
        CareerRecord record = newCareer().bat(c.bat).balance(c.balance);
        CareerRecord expected = record;
        // The expected record is produced by buyBat itself, so a purchase must change exactly what
        // the store's purchase changes.
        if (c.buys)
            buyBat(expected);
        PlaysAndWaitsPlayer player;
        player.beforeMatch(record);
        EXPECT_EQ(record, expected) << c.bat << " / " << c.balance;
        // After beforeMatch the bat reads "100" only if it was bought or was already full.
        EXPECT_EQ(record.batPercentage == "100", c.buys || std::string_view(c.bat) == "100");
    }
}

TEST(PlaysAndWaitsPlayer, NeverPractises)
{
    CareerRecord record = newCareer().balance("1000000");
    const CareerRecord before = record;
    PlaysAndWaitsPlayer player;
    player.beforeMatch(record);
    // A record with a large balance and the builder's own bat must come out unchanged, so no
    // practice is taken and nothing is spent.
    EXPECT_EQ(record, before) << "a rich player with a good bat spends nothing";
}

TEST(PlaysAndWaitsPlayer, TurnsTheBookieDownInARealPress)
{
    CareerRecord record = newCareer().balance("100").highScore("100");
    // The scripted values are handed out in the order listed, for the score, the catch and the
    // bookie's offer.
    ScriptedRandom random{drawForScore(12, 30, 95), kNoCatch, kBookie};
    PlaysAndWaitsPlayer player;
    CareerRun run;
    PressContext context{random, player, kHome, run};
    EXPECT_EQ(playNextMatch(record, context), PressEnd::Played);
    EXPECT_EQ(context.events.bookie, MatchEvents::Bookie::Refused);
    EXPECT_EQ(record.balance, "1600") << "no bribe taken";
    EXPECT_EQ(context.events.score, 12);
}

// A generator that hands out what another draws and remembers each value,
// so that the same draws can be scripted afterwards.
class RecordingRandom final : public RandomSource {
public:
    explicit RecordingRandom(RandomSource& source) : source_(source) { }
    std::vector<float> draws;  // what each advancing draw gave

    // A draw with an argument of 0 is passed on but not recorded. Only advancing draws go into the
    // script, and the replay below relies on this to line up its draws with the press's.
    float draw(float argument = 1.0f) override
    {
        const float value = source_.draw(argument);
        if (argument != 0.0f)
            draws.push_back(value);
        return value;
    }
    void reseedFromClock() override { source_.reseedFromClock(); }

private:
    RandomSource& source_;
};

// The player who plays and waits, remembering its answers and its purchases.
class RecordingPlayer final : public OutlookPlayer {
public:
    std::vector<Answer> answers;
    std::vector<std::string> boxTitles;
    std::vector<std::int64_t> purchases;  // before which match (from 0)

    std::string_view description() const override { return inner_.description(); }
    void beforeMatch(CareerRecord& record) override
    {
        // The bat is copied before the inner player acts, so that a purchase shows up as a change
        // in the bat's text.
        const NumberText bat = record.batPercentage;
        inner_.beforeMatch(record);
        if (record.batPercentage != bat)
            purchases.push_back(matches_);
        ++matches_;
    }
    std::unique_ptr<OutlookPlayer> clone() const override
    {
        // A clone is a fresh recorder with no answers or purchases of its own.
        return std::make_unique<RecordingPlayer>();
    }
    Answer showMessage(const Message& message) override
    {
        answers.push_back(inner_.showMessage(message));
        boxTitles.emplace_back(message.title);
        return answers.back();
    }

private:
    PlaysAndWaitsPlayer inner_;
    std::int64_t matches_ = 0;
};

// How the outlook names the way a press left the career.
OutlookEnding endingOf(PressEnd end)
{
    switch (end) {
    case PressEnd::Played: return OutlookEnding::StillPlaying;
    case PressEnd::Retired: return OutlookEnding::Retired;
    case PressEnd::NoMoneyForBat: return OutlookEnding::NoMoneyForBat;
    case PressEnd::SkillExhausted: return OutlookEnding::SkillExhausted;
    case PressEnd::Fired: return OutlookEnding::Fired;
    case PressEnd::FoundGuilty: return OutlookEnding::FoundGuilty;
    }
    // An end that none of the cases above names falls through to BrokenOff.
    return OutlookEnding::BrokenOff;
}

// One continuation of the simulator, and the same draws and answers played
// by hand through playNextMatch as the game plays them, with the bat bought
// in the store the press leaves open.
TEST(Outlook, AContinuationIsTheGamePlayedWithTheSameDrawsAndAnswers)
{
    struct Start {
        const char* what;
        CareerRecord record;
    };
    // A bat that needs replacing soon.
    CareerRecord skilled = newCareer().skill("48").bat("35");
    CareerRecord loaded = newCareer()
                              .atLevel(1)
                              .matches(10)
                              .totalRuns(300)
                              .rating("40")
                              .skill("60")
                              .balance("2500")
                              .bat("10");
    const Start starts[] = {
        {"a new career", newCareer()}, {"a skilled one", skilled}, {"a city player", loaded}};

    // Counted over all 120 runs (three starts, forty seeds each), so the bat-buying path is known
    // to have been taken at least once.
    int batsBought = 0;
    for (const Start& start : starts) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(std::string(start.what) + ", seed "
                         + integerText(static_cast<std::int64_t>(seed)));
            // Index 0 is the simulator's first continuation for this seed. The one-career outlook
            // below must therefore play exactly this career.
            const ContinuationSeeds seeds = continuationSeeds(seed, 0);
            OutlookClock clock(seeds.clock);
            Random generator(clock, seeds.generator);
            RecordingRandom recording(generator);
            RecordingPlayer player;
            CareerRecord simulated = start.record;
            CareerRun simulatedRun;
            // The cap of 100000 matches is passed straight to playContinuation.
            const Continuation played =
                playContinuation(simulated, simulatedRun, kHome, recording, player, 100000);

            // The simulator's own statistics for continuation 0 say the same.
            OutlookRequest request = requestFor(start.record, 1, seed);
            const Outlook outlook = simulateOutlook(request, PlaysAndWaitsPlayer{});
            ASSERT_EQ(outlook.endings[static_cast<std::size_t>(played.ending)].count, 1);
            ASSERT_EQ(outlook.medianMatches, played.matches);
            ASSERT_EQ(outlook.medianRuns, played.runs);

            // By hand: scripted draws, scripted answers, the bat bought as
            // the player in front of the open store would.
            ScriptedRandom scripted;
            // The replay hands out the recorded advancing draws in the order the simulator drew
            // them.
            scripted.script.assign(recording.draws.begin(), recording.draws.end());
            FakePlayerView view;
            view.answers.assign(player.answers.begin(), player.answers.end());
            CareerRecord record = start.record;
            CareerRun run;
            PressEnd end = PressEnd::Played;
            std::int64_t presses = 0;
            std::int64_t runs = 0;
            std::vector<std::int64_t> purchases;
            // Stops when a press ends the career, or when the simulator's count of matches is
            // reached, as it is for a career stopped at the cap.
            while (end == PressEnd::Played && presses < played.matches) {
                // The same rule as the simulated player: a bat at 0 or below, and a balance that
                // batAffordable accepts.
                if (record.batPercentage.lenientValue() <= 0 && batAffordable(record)) {
                    buyBat(record);
                    purchases.push_back(presses);
                }
                // A new context for each press, while run is shared between presses. This carries
                // state such as the thousand-run bonus across matches, as the check on it below
                // requires.
                PressContext context{scripted, view, kHome, run};
                end = playNextMatch(record, context);
                runs += static_cast<std::int64_t>(context.events.score);
                ++presses;
            }
            EXPECT_EQ(presses, played.matches);
            EXPECT_EQ(runs, played.runs);
            // An empty script and an empty answer list show that the simulator drew and asked
            // exactly as often as the game did.
            EXPECT_TRUE(scripted.script.empty()) << "every draw of the simulator was used";
            EXPECT_TRUE(view.answers.empty()) << "every answer of the simulator was given";
            EXPECT_EQ(view.titles(), player.boxTitles);
            EXPECT_EQ(purchases, player.purchases);
            EXPECT_EQ(record, simulated);
            EXPECT_EQ(run.thousandRunBonusGiven, simulatedRun.thousandRunBonusGiven);
            EXPECT_EQ(endingOf(end), played.ending);
            batsBought += static_cast<int>(purchases.size());
        }
    }
    EXPECT_GT(batsBought, 0) << "some continuation went through the bat store";
}

}  // namespace
}  // namespace battenley::testing

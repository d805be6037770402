// SPDX-License-Identifier: GPL-3.0-or-later
// The outlook's runner without a window: what it reports is the engine's
// own figures and advice, a newer request wins over the running one and
// nothing of the older is reported, a stop reports nothing further, a
// runner that goes while a run plays joins it, and a failure is reported as
// one.
#include "outlook/outlook_runner.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "city_player.h"
#include "outlook/policy.h"

namespace battenley::testing {
namespace {

const HomeDetails kHome{"Ravi", "Pune", "Maharashtra", "India"};

// So many careers that a run never ends by itself within any test.
constexpr std::int64_t kEndless = 5'000'000;

OutlookRequest cityRequest(std::int64_t careers)
{
    OutlookRequest request;
    request.record = cityPlayer().playerName("Ravi").balance("25000");
    request.home = kHome;
    request.careers = careers;
    seedFromRecord(request);
    return request;
}

// The owner's thread as the test sees it: the runner's reports wait here,
// as they would in a window's event loop, until the test runs them.
class Mailbox {
public:
    OutlookRunner::Deliver deliver()
    {
        return [this](std::function<void()> call) {
            {
                const std::scoped_lock lock(mutex_);
                calls_.push_back(std::move(call));
            }
            arrived_.notify_all();
        };
    }

    // Waits until a call is waiting, and leaves it waiting.
    void waitForCall()
    {
        std::unique_lock lock(mutex_);
        arrived_.wait(lock, [this] { return !calls_.empty(); });
    }

    // Runs the calls as they come, on this thread, until `done` holds.
    void runUntil(const std::function<bool()>& done)
    {
        while (!done()) {
            std::unique_lock lock(mutex_);
            arrived_.wait(lock, [this] { return !calls_.empty(); });
            std::function<void()> call = std::move(calls_.front());
            calls_.pop_front();
            lock.unlock();
            call();
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::function<void()>> calls_;
};

// Everything the runner reported, in order.
struct Heard {
    std::vector<OutlookRequest> requests;
    std::vector<Comparison> comparisons;
    std::vector<CoachAdvice> advice;
    std::vector<OutlookStage> failures;

    OutlookRunner::Reports reports()
    {
        return {.compared =
                    [this](const OutlookRequest& request, const Comparison& comparison) {
                        requests.push_back(request);
                        comparisons.push_back(comparison);
                    },
                .advised = [this](const CoachAdvice& given) { advice.push_back(given); },
                .failed = [this](OutlookStage stage) { failures.push_back(stage); }};
    }

    bool nothing() const
    {
        return requests.empty() && comparisons.empty() && advice.empty() && failures.empty();
    }
};

// The mailbox and what was heard outlive the runner, as a window outlives
// its members.
class Runner : public ::testing::Test {
protected:
    // Runs the reports until the runner has heard the end of every run.
    void settle()
    {
        mailbox.runUntil([this] { return runner.unfinishedRuns() == 0; });
        EXPECT_EQ(OutlookRunner::liveRuns(), 0);
    }

    Mailbox mailbox;
    Heard heard;
    OutlookRunner runner{mailbox.deliver(), heard.reports()};
};

TEST_F(Runner, ANewerRequestWinsAndTheRunningOnesResultsAreNeverReported)
{
    const OutlookRequest newer = cityRequest(2 * kOutlookChunk + 3);
    ASSERT_TRUE(runner.start(cityRequest(kEndless), CoachGoal::International));
    EXPECT_EQ(runner.running(), cityRequest(kEndless));
    ASSERT_TRUE(runner.start(newer, CoachGoal::Captain));
    EXPECT_EQ(runner.running(), newer);

    // The figures, then the advice, both the engine's own for the newer one.
    mailbox.runUntil([this] { return !runner.running(); });
    ASSERT_EQ(heard.requests, std::vector{newer});
    EXPECT_EQ(heard.comparisons, std::vector{compareWays(newer, kComparedPolicies)});
    EXPECT_EQ(heard.advice, std::vector{coach(coachRequestFor(newer, CoachGoal::Captain))});
    EXPECT_TRUE(heard.failures.empty());
    settle();
    // The endless run was stopped and what it brought dropped.
    EXPECT_EQ(runner.droppedReports(), 1);
    EXPECT_EQ(heard.requests.size(), 1u);
}

TEST_F(Runner, ReportsAlreadyOnTheirWayAreDroppedWhenANewerRequestComesFirst)
{
    // The older run's figures wait to be heard when the newer request comes,
    // as when a press lands between the worker's report and the window's
    // next event.
    const OutlookRequest older = cityRequest(kOutlookChunk);
    OutlookRequest newer = older;
    newer.seed += 1;
    ASSERT_TRUE(runner.start(older, CoachGoal::International));
    mailbox.waitForCall();
    ASSERT_TRUE(runner.start(newer, CoachGoal::International));
    settle();
    EXPECT_EQ(heard.requests, std::vector{newer});
    EXPECT_EQ(heard.advice.size(), 1u);
    // The older figures and its advice (stopped or finished), both dropped.
    EXPECT_EQ(runner.droppedReports(), 2);
}

TEST_F(Runner, AStopReportsNothingFurther)
{
    // While the ways are played.
    ASSERT_TRUE(runner.start(cityRequest(kEndless), CoachGoal::International));
    runner.cancel();
    EXPECT_FALSE(runner.running());
    settle();
    EXPECT_TRUE(heard.nothing());
    EXPECT_EQ(runner.droppedReports(), 1);

    // While the coach searches, after the figures came.
    const OutlookRequest request = cityRequest(2 * kOutlookChunk);
    ASSERT_TRUE(runner.start(request, CoachGoal::MostRuns));
    mailbox.runUntil([this] { return !heard.requests.empty(); });
    EXPECT_EQ(runner.running(), request);
    runner.cancel();
    EXPECT_FALSE(runner.running());
    settle();
    EXPECT_EQ(heard.requests, std::vector{request});
    EXPECT_TRUE(heard.advice.empty());
    EXPECT_TRUE(heard.failures.empty());
    EXPECT_EQ(runner.droppedReports(), 2);
}

TEST(RunnerGoing, StopsEveryRunAndJoinsItsWorker)
{
    // The runner goes with a run that never ends by itself, playing or
    // still waiting for the worker; the mailbox, as a window would, drops
    // what it was handed and never runs it.
    Mailbox mailbox;
    Heard heard;
    {
        OutlookRunner runner(mailbox.deliver(), heard.reports());
        ASSERT_TRUE(runner.start(cityRequest(kEndless), CoachGoal::International));
        EXPECT_EQ(OutlookRunner::liveRuns(), 1);
    }
    EXPECT_EQ(OutlookRunner::liveRuns(), 0);
    EXPECT_TRUE(heard.nothing());
}

TEST_F(Runner, AFailureIsReportedAsOneAndTheNextRequestRuns)
{
    // More careers than memory can count: the ways cannot be worked out.
    ASSERT_TRUE(runner.start(cityRequest(std::int64_t{1} << 62), CoachGoal::International));
    mailbox.runUntil([this] { return !runner.running(); });
    EXPECT_EQ(heard.failures, std::vector{OutlookStage::Ways});
    EXPECT_TRUE(heard.requests.empty() && heard.advice.empty());
    settle();
    EXPECT_EQ(runner.droppedReports(), 0);

    const OutlookRequest request = cityRequest(kOutlookChunk);
    ASSERT_TRUE(runner.start(request, CoachGoal::International));
    mailbox.runUntil([this] { return !runner.running(); });
    EXPECT_EQ(heard.requests, std::vector{request});
    EXPECT_EQ(heard.advice.size(), 1u);
    EXPECT_EQ(heard.failures.size(), 1u);
}

}  // namespace
}  // namespace battenley::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#include "outlook/outlook_runner.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "outlook/policy.h"
#include "outlook/seed_mix.h"

namespace battenley {

std::atomic<int> OutlookRunner::liveRuns_{0};

std::uint64_t outlookSeed(const CareerRecord& record)
{
    // Mixed from what a match always changes.
    return mixSeed(
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(record.matches.count())) << 32)
        ^ static_cast<std::uint32_t>(record.totalRuns.count())
        ^ (static_cast<std::uint64_t>(record.level) << 60));
}

void seedFromRecord(OutlookRequest& request) { request.seed = outlookSeed(request.record); }

CoachRequest coachRequestFor(const OutlookRequest& request, CoachGoal goal)
{
    CoachRequest coaching;
    coaching.outlook = request;
    coaching.goal = goal;
    coaching.confirmCareers = request.careers;
    coaching.screenCareers = std::max<std::int64_t>(1, request.careers / 10);
    coaching.allowBookie = false;  // the book never advises match fixing
    return coaching;
}

OutlookRunner::OutlookRunner(Deliver deliver, Reports reports)
    : deliver_(std::move(deliver)), reports_(std::move(reports))
{
}

OutlookRunner::~OutlookRunner()
{
    // Every run is asked to stop, the worker to end; it is joined here.
    // Reports it handed over and not yet run are the deliverer's to drop.
    for (Job& job : jobs_)
        job.stop.request_stop();
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
}

bool OutlookRunner::start(OutlookRequest request, CoachGoal goal)
{
    stopRuns();
    running_ = request;
    ++liveRuns_;
    try {
        jobs_.reserve(jobs_.size() + 1);  // so that a run handed over is always kept
        std::stop_source stop;
        handOver({generation_, std::move(request), goal, stop.get_token()});
        jobs_.push_back({generation_, std::move(stop)});
        return true;
    } catch (const std::exception&) {
        // No thread could be started (std::system_error) or there was no
        // memory for the run (std::bad_alloc): the outlook is not worked
        // out, which the caller says; the game goes on untouched.
        --liveRuns_;
        running_.reset();
        return false;
    }
}

void OutlookRunner::cancel() { stopRuns(); }

void OutlookRunner::stopRuns()
{
    ++generation_;  // whatever is on its way is stale now
    for (Job& job : jobs_)
        job.stop.request_stop();
    running_.reset();
}

void OutlookRunner::handOver(Run run)
{
    // The worker first: a run is queued only when one is there to take it.
    if (!worker_.joinable())
        worker_ = std::jthread([this](const std::stop_token& end) { work(end); });
    {
        const std::scoped_lock lock(queueMutex_);
        queue_.push_back(std::move(run));
    }
    queued_.notify_one();
}

void OutlookRunner::work(const std::stop_token& end)
{
    for (;;) {
        std::unique_lock lock(queueMutex_);
        queued_.wait(lock, end, [this] { return !queue_.empty(); });
        if (end.stop_requested()) {
            // The runner goes: what was never started ends here.
            liveRuns_ -= static_cast<int>(queue_.size());
            queue_.clear();
            return;
        }
        const Run run = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        play(run);
    }
}

void OutlookRunner::play(const Run& run)
{
    const std::uint64_t generation = run.generation;
    std::optional<Comparison> comparison;  // none: it could not be worked out
    try {
        if (run.stop.stop_requested())
            comparison = Comparison{.ways = {}, .cancelled = true};  // overtaken while it waited
        else
            comparison = compareWays(run.request, kComparedPolicies, run.stop);
    } catch (const std::exception&) {
        // The careers found no memory (std::bad_alloc, std::length_error) or
        // a thread of the outlook failed: reported as a failure. Thrown on
        // here it would end the program, and with it the game.
    }
    post([this, generation, comparison] { compared(generation, comparison); });
    if (comparison && !comparison->cancelled) {
        std::optional<CoachAdvice> advice;  // none: it could not be worked out
        try {
            advice = coach(coachRequestFor(run.request, run.goal), run.stop);
        } catch (const std::exception&) {
            // As for the ways: the figures stand, the advice is reported missing.
        }
        post([this, generation, advice] { advised(generation, advice); });
    }
    // Ended before the owner hears of it, so that no run it counts as ended
    // still counts as alive.
    --liveRuns_;
    post([this, generation] { ended(generation); });
}

void OutlookRunner::post(std::function<void()> call)
{
    try {
        deliver_(std::move(call));
    } catch (const std::exception&) {
        // Nothing can be queued without memory: the report is lost, and the
        // owner waits on as for a run that is slow; never end the game.
    }
}

void OutlookRunner::compared(std::uint64_t generation, const std::optional<Comparison>& comparison)
{
    if (generation != generation_ || (comparison && comparison->cancelled)) {
        ++dropped_;
        return;
    }
    if (!comparison || comparison->ways.empty()) {
        running_.reset();
        reports_.failed(OutlookStage::Ways);
        return;
    }
    // A copy: the owner may start another request as it hears of this one.
    const OutlookRequest request = *running_;
    reports_.compared(request, *comparison);
}

void OutlookRunner::advised(std::uint64_t generation, const std::optional<CoachAdvice>& advice)
{
    if (generation != generation_ || (advice && advice->cancelled)) {
        ++dropped_;
        return;
    }
    running_.reset();
    if (advice)
        reports_.advised(*advice);
    else
        reports_.failed(OutlookStage::Coach);
}

void OutlookRunner::ended(std::uint64_t generation)
{
    // The worker is done with this run and free for the next.
    const auto job = std::find_if(jobs_.begin(), jobs_.end(),
                                  [&](const Job& j) { return j.generation == generation; });
    if (job != jobs_.end())
        jobs_.erase(job);
}

}  // namespace battenley

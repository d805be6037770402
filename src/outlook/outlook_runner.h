// SPDX-License-Identifier: GPL-3.0-or-later
// The outlook worked out in the background for a window that must never
// wait: the compared ways first, then the coach's search, on one worker
// thread the runner owns.
//
// It lives in the engine because it needs nothing but standard C++
// (std::jthread, stop tokens): it is tested without Qt, and any front end
// can use it. It never calls its owner from the worker: each report is
// handed to a `Deliver` that runs it on the owner's thread (the Career
// Book's panel queues it with QMetaObject::invokeMethod), and there the
// runner checks that its request is still the latest before it reports.
//
// The thread is started with the first request and handed each later one,
// so a press never waits for a thread to start or end. A newer request, or
// cancel(), asks the running one to stop through its stop token and drops
// whatever it still brings; the destructor stops every run and joins the
// thread. The request holds a copy of the record: the career in play never
// waits for the outlook and plays the same without it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "outlook/coach.h"
#include "outlook/outlook.h"

namespace battenley {

// The seed of a record's outlook: the same record always gives the same
// figures, and a match played gives new ones.
std::uint64_t outlookSeed(const CareerRecord& record);

// Gives `request` its record's own seed.
void seedFromRecord(OutlookRequest& request);

// The coach's request for an outlook request: the confirming careers are
// the outlook's, the screening ones a tenth of them; the ways that take the
// bookie's money are never searched.
CoachRequest coachRequestFor(const OutlookRequest& request, CoachGoal goal);

// What a run that failed did not bring.
enum class OutlookStage {
    Ways,   // the compared ways' figures (and so no advice either)
    Coach,  // the coach's advice, after the figures came
};

class OutlookRunner {
public:
    // Runs `call` on the owner's thread, later and in the order given; it is
    // called on the worker thread. Calls still waiting when the runner goes
    // must be dropped, never run.
    using Deliver = std::function<void(std::function<void()> call)>;

    // What the runner tells its owner, on the owner's thread, and only for
    // the latest request.
    struct Reports {
        // Every compared way's figures for `request`; the coach goes on.
        std::function<void(const OutlookRequest& request, const Comparison& comparison)> compared;
        // The coach's advice for the figures reported last; the run is over.
        std::function<void(const CoachAdvice& advice)> advised;
        // The run is over without what `stage` was to bring.
        std::function<void(OutlookStage stage)> failed;
    };

    OutlookRunner(Deliver deliver, Reports reports);
    // Stops every run and joins the worker: no run outlives the runner.
    ~OutlookRunner();
    OutlookRunner(const OutlookRunner&) = delete;
    OutlookRunner& operator=(const OutlookRunner&) = delete;

    // Stops whatever runs, then works out every compared way of `request`
    // and the coach's advice for `goal`, as the request stands (its careers
    // and seed included). False when no worker could take it (no thread
    // could be started, or no memory): nothing is then on its way.
    bool start(OutlookRequest request, CoachGoal goal);

    // Stops whatever runs; nothing more is reported for it.
    void cancel();

    // The request whose reports are on their way, until its run is over.
    const std::optional<OutlookRequest>& running() const { return running_; }
    // Runs handed to the worker whose end the owner has not heard of yet.
    int unfinishedRuns() const { return static_cast<int>(jobs_.size()); }
    // Reports dropped as stale or stopped since the runner was made.
    int droppedReports() const { return dropped_; }

    // Runs handed to a worker and not yet ended, in the whole program.
    static int liveRuns() { return liveRuns_.load(); }

private:
    // A run handed to the worker: what the owner's thread keeps of it.
    struct Job {
        std::uint64_t generation;
        std::stop_source stop;
    };
    // A run as the worker takes it.
    struct Run {
        std::uint64_t generation;
        OutlookRequest request;
        CoachGoal goal;
        std::stop_token stop;
    };

    void stopRuns();
    void handOver(Run run);
    // On the worker thread.
    void work(const std::stop_token& end);
    void play(const Run& run);
    void post(std::function<void()> call);
    // On the owner's thread, as delivered.
    void compared(std::uint64_t generation, const std::optional<Comparison>& comparison);
    void advised(std::uint64_t generation, const std::optional<CoachAdvice>& advice);
    void ended(std::uint64_t generation);

    Deliver deliver_;
    Reports reports_;
    std::uint64_t generation_ = 0;  // the latest request's; older reports are stale
    std::vector<Job> jobs_;
    std::optional<OutlookRequest> running_;
    int dropped_ = 0;
    static std::atomic<int> liveRuns_;

    // Runs waiting for the worker, oldest first, under queueMutex_.
    std::mutex queueMutex_;
    std::condition_variable_any queued_;
    std::deque<Run> queue_;
    std::jthread worker_;  // started with the first run, joined by the destructor
};

}  // namespace battenley

// SPDX-License-Identifier: GPL-3.0-or-later
#include "outlook/outlook.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>
#include <optional>
#include <stop_token>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "career/progression.h"
#include "core/checked.h"
#include "outlook/seed_mix.h"

namespace battenley {
namespace {

// The clock counts whole 1/1024 s, so every reading is exact in a double.
constexpr std::uint64_t kTicksPerSecond = 1024;
constexpr std::uint64_t kTicksPerDay = 86400 * kTicksPerSecond;

// What one chunk of continuations came to.
struct ChunkTally {
    bool complete = false;
    std::array<std::int64_t, kOutlookLevels> reached{};
    std::array<std::int64_t, kOutlookEndings> endings{};
    std::vector<std::int64_t> matches;
    std::vector<std::int64_t> runs;
};

// Plays one chunk into `tally`, which is left incomplete when a stop
// request comes first. Counts are kept here and stored once, so threads
// never write next to each other while they play.
void playChunk(const OutlookRequest& request, std::int64_t chunk, OutlookPlayer& player,
               const std::stop_token& stop, ChunkTally& result)
{
    const std::int64_t first = chunk * kOutlookChunk;
    const std::int64_t last = std::min(request.careers, first + kOutlookChunk);
    ChunkTally tally;
    tally.matches.reserve(static_cast<std::size_t>(last - first));
    tally.runs.reserve(static_cast<std::size_t>(last - first));
    for (std::int64_t index = first; index < last; ++index) {
        CareerRecord record = request.record;
        CareerRun run{request.thousandRunBonusGiven};
        const ContinuationSeeds seeds = continuationSeeds(request.seed, index);
        OutlookClock clock(seeds.clock);
        Random random(clock, seeds.generator);
        const Continuation played =
            playContinuation(record, run, request.home, random, player, request.matchCap, stop);
        if (played.cancelled)
            return;
        for (std::size_t level = 0; level < kOutlookLevels; ++level)
            if (played.highestLevel >= levelOf(static_cast<OutlookLevel>(level)))
                ++tally.reached[level];
        ++tally.endings[static_cast<std::size_t>(played.ending)];
        tally.matches.push_back(played.matches);
        tally.runs.push_back(played.runs);
    }
    tally.complete = true;
    result = std::move(tally);
}

// The value at zero-based rank `rank` of `values` once sorted.
std::int64_t valueAtRank(std::vector<std::int64_t>& values, std::size_t rank)
{
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank),
                     values.end());
    return values[rank];
}

}  // namespace

OutlookClock::OutlookClock(std::uint64_t seed)
    : state_(seed), ticks_(splitMix(state_) % kTicksPerDay)
{
}

double OutlookClock::secondsSinceMidnight() const
{
    // One to ten seconds later than the last reading, past midnight to 0.
    const std::uint64_t step = kTicksPerSecond + splitMix(state_) % (9 * kTicksPerSecond + 1);
    ticks_ = (ticks_ + step) % kTicksPerDay;
    return static_cast<double>(ticks_) / kTicksPerSecond;
}

ContinuationSeeds continuationSeeds(std::uint64_t baseSeed, std::int64_t index)
{
    const auto chunk = static_cast<std::uint64_t>(index / kOutlookChunk);
    const auto place = static_cast<std::uint64_t>(index % kOutlookChunk);
    std::uint64_t state = mixSeed(mixSeed(baseSeed) ^ mixSeed(chunk ^ 0x632BE59BD9B4E019u)) + place;
    ContinuationSeeds seeds{};
    seeds.generator = static_cast<std::uint32_t>(splitMix(state) & 0xFFFFFF);
    seeds.clock = splitMix(state);
    return seeds;
}

Continuation playContinuation(CareerRecord& record, CareerRun& run, const HomeDetails& home,
                              RandomSource& random, OutlookPlayer& player, std::int64_t matchCap,
                              const std::stop_token& stop)
{
    Continuation played;
    played.highestLevel = record.level;
    std::int16_t level = record.level;
    PressContext context{random, player, home, run};
    try {
        while (played.matches < matchCap) {
            if (stop.stop_requested()) {
                played.cancelled = true;
                return played;
            }
            player.beforeMatch(record);
            const PressEnd end = playNextMatch(record, context);
            ++played.matches;
            played.runs += static_cast<std::int64_t>(context.events.score);
            // The promotion tells the level: after an ending the record is
            // closed and not read again.
            if (context.events.promoted)
                played.highestLevel = std::max(played.highestLevel, ++level);
            if (const std::optional<CareerEnding> ending = careerEndingOf(end)) {
                played.ending = outlookEndingOf(*ending);
                return played;
            }
        }
    } catch (const CareerDataError&) {
        played.ending = OutlookEnding::BrokenOff;
        return played;
    }
    played.ending = OutlookEnding::StillPlaying;
    return played;
}

std::string_view outlookLevelName(OutlookLevel level) { return levelFullName(levelOf(level)); }

std::string_view outlookEndingName(OutlookEnding ending)
{
    switch (ending) {
    case OutlookEnding::NoMoneyForBat: return "Game over: no money for a bat";
    case OutlookEnding::SkillExhausted: return "Skill exhausted";
    case OutlookEnding::Fired: return "Fired";
    case OutlookEnding::FoundGuilty: return "Found guilty of match fixing";
    case OutlookEnding::Retired: return "Retired as captain";
    case OutlookEnding::StillPlaying: return "Still playing at the cap";
    case OutlookEnding::BrokenOff: return "Broken off: values out of range";
    }
    return {};
}

Probability wilson(std::int64_t count, std::int64_t total)
{
    Probability p;
    p.count = count;
    if (total <= 0)
        return p;
    constexpr double z = 1.959963984540054;  // the 97.5th percentile of the normal
    const auto n = static_cast<double>(total);
    const double estimate = static_cast<double>(count) / n;
    const double z2n = z * z / n;
    const double centre = (estimate + z2n / 2) / (1 + z2n);
    const double half =
        z / (1 + z2n) * std::sqrt(estimate * (1 - estimate) / n + z * z / (4 * n * n));
    p.estimate = estimate;
    p.low = std::max(0.0, centre - half);
    p.high = std::min(1.0, centre + half);
    return p;
}

Outlook simulateOutlook(const OutlookRequest& request, const OutlookPlayer& player,
                        std::stop_token stop, const OutlookProgress& progress)
{
    const std::int64_t careers = std::max<std::int64_t>(0, request.careers);
    const std::int64_t chunks = (careers + kOutlookChunk - 1) / kOutlookChunk;
    // Everything the results need is had before any career is played, so
    // that a run too large for memory fails at once.
    std::vector<ChunkTally> tallies(static_cast<std::size_t>(chunks));
    std::vector<std::int64_t> matches;
    std::vector<std::int64_t> runs;
    matches.reserve(static_cast<std::size_t>(careers));
    runs.reserve(static_cast<std::size_t>(careers));
    std::atomic<std::int64_t> nextChunk{0};
    std::mutex progressMutex;
    std::int64_t careersDone = 0;

    // A failure on any thread stops the others and is thrown again on the
    // calling thread once every helper has ended: nothing escapes a helper.
    std::stop_source halt;
    const std::stop_callback forwardStop(stop, [&halt] { halt.request_stop(); });
    std::mutex failureMutex;
    std::exception_ptr failure;

    const auto work = [&] {
        try {
            const std::unique_ptr<OutlookPlayer> own = player.clone();
            // One token for the thread: copying one writes to the state the
            // other threads read before every match.
            const std::stop_token token = halt.get_token();
            for (;;) {
                const std::int64_t chunk = nextChunk.fetch_add(1);
                if (chunk >= chunks || halt.stop_requested())
                    return;
                ChunkTally& tally = tallies[static_cast<std::size_t>(chunk)];
                playChunk(request, chunk, *own, token, tally);
                if (!tally.complete)
                    return;
                if (progress) {
                    const std::scoped_lock lock(progressMutex);
                    careersDone += static_cast<std::int64_t>(tally.matches.size());
                    progress(careersDone, careers);
                }
            }
        } catch (...) {
            const std::scoped_lock lock(failureMutex);
            if (!failure)
                failure = std::current_exception();
            halt.request_stop();
        }
    };
    unsigned threads = request.threads != 0 ? request.threads : std::thread::hardware_concurrency();
    threads = static_cast<unsigned>(
        std::clamp<std::int64_t>(threads, 1, std::max<std::int64_t>(chunks, 1)));
    {
        // The calling thread is one of the workers. A helper the system
        // will not start is done without: the chunks decide the results,
        // not the threads that play them.
        std::vector<std::jthread> helpers;
        helpers.reserve(threads);
        for (unsigned t = 1; t < threads; ++t) {
            try {
                helpers.emplace_back(work);
            } catch (const std::system_error&) {
                break;
            }
        }
        work();
    }
    if (failure)
        std::rethrow_exception(failure);

    // Put the chunks together in their order.
    Outlook outlook;
    std::array<std::int64_t, kOutlookLevels> reached{};
    std::array<std::int64_t, kOutlookEndings> endings{};
    for (const ChunkTally& tally : tallies) {
        if (!tally.complete) {
            outlook.cancelled = true;
            continue;
        }
        for (std::size_t i = 0; i < kOutlookLevels; ++i)
            reached[i] += tally.reached[i];
        for (std::size_t i = 0; i < kOutlookEndings; ++i)
            endings[i] += tally.endings[i];
        matches.insert(matches.end(), tally.matches.begin(), tally.matches.end());
        runs.insert(runs.end(), tally.runs.begin(), tally.runs.end());
    }
    outlook.careers = static_cast<std::int64_t>(matches.size());
    for (const std::int64_t played : matches)
        outlook.matchesPlayed += played;
    for (std::size_t i = 0; i < kOutlookLevels; ++i)
        outlook.reached[i] = wilson(reached[i], outlook.careers);
    for (std::size_t i = 0; i < kOutlookEndings; ++i)
        outlook.endings[i] = wilson(endings[i], outlook.careers);
    if (!runs.empty()) {
        // In the chunks' order, so the sums never depend on the threads.
        double sum = 0;
        double squares = 0;
        for (const std::int64_t r : runs) {
            sum += static_cast<double>(r);
            squares += static_cast<double>(r) * static_cast<double>(r);
        }
        const auto n = static_cast<double>(runs.size());
        const double mean = sum / n;
        const double variance =
            runs.size() > 1 ? std::max(0.0, (squares - sum * mean) / (n - 1)) : 0.0;
        const double half = 1.959963984540054 * std::sqrt(variance / n);
        outlook.meanRuns = {mean, mean - half, mean + half};
    }
    if (!matches.empty()) {
        const std::size_t n = matches.size();
        const std::size_t middle = (n - 1) / 2;
        // Nearest rank: ceil(0.9 n), counted from one.
        const std::size_t rank90 = (9 * n + 9) / 10 - 1;
        outlook.percentile90Matches = valueAtRank(matches, rank90);
        outlook.medianMatches = valueAtRank(matches, middle);
        outlook.medianRuns = valueAtRank(runs, middle);
    }
    return outlook;
}

}  // namespace battenley

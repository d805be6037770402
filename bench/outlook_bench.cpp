// SPDX-License-Identifier: GPL-3.0-or-later
// The career outlook: 20,000 continuations of a new career on one thread
// and on two; the four compared ways with 20,000 careers each; and the
// coach's whole search; from a new career and from a city-level one with
// Rs. 25000 in the bank. Wall-clock time (the work is shared between threads).
#include <benchmark/benchmark.h>

#include "outlook/coach.h"
#include "outlook/outlook.h"
#include "outlook/plays_and_waits_player.h"

namespace battenley {
namespace {

OutlookRequest freshCareer()
{
    OutlookRequest request;
    request.record.playerName = "Ravi";
    request.record.teamName = "SPC Club";
    request.home = {"Ravi", "Pune", "Maharashtra", "India"};
    request.careers = 20000;
    request.seed = 1;
    return request;
}

OutlookRequest cityCareer()
{
    OutlookRequest request = freshCareer();
    CareerRecord& r = request.record;
    r.teamName = "Pune";
    r.average = "33.45";
    r.matches.set(20);
    r.totalRuns.set(669);
    r.skill = "41";
    r.salary = "2000";
    r.balance = "25000";
    r.rating = "12";
    r.highScore = "104";
    r.batPercentage = "60";
    r.level = 1;
    r.caption = std::string(kCaptionCity);
    return request;
}

// Argument 0 of the career benchmarks: 0 a new career, 1 a city-level one.
OutlookRequest careerFor(const benchmark::State& state)
{
    return state.range(0) == 0 ? freshCareer() : cityCareer();
}

void BM_Outlook(benchmark::State& state)
{
    OutlookRequest request = freshCareer();
    request.threads = static_cast<unsigned>(state.range(0));
    const PlaysAndWaitsPlayer player;
    std::int64_t matches = 0;
    for (auto _ : state) {
        const Outlook outlook = simulateOutlook(request, player);
        matches += outlook.matchesPlayed;
        benchmark::DoNotOptimize(outlook);
    }
    state.counters["matches/s"] =
        benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsRate);
    state.counters["careers/s"] = benchmark::Counter(static_cast<double>(request.careers)
                                                         * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Outlook)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Four ways × 20,000 careers on two threads.
void BM_Compare(benchmark::State& state)
{
    OutlookRequest request = careerFor(state);
    request.threads = 2;
    std::int64_t matches = 0;
    for (auto _ : state) {
        const Comparison comparison = compareWays(request, kComparedPolicies);
        for (const WayOutlook& way : comparison.ways)
            matches += way.outlook.matchesPlayed;
        benchmark::DoNotOptimize(comparison);
    }
    state.counters["matches/s"] =
        benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Compare)
    ->ArgName("city")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The coach's whole search for the international team on two threads:
// every candidate screened with 2,000 careers, the best three and the
// honest player confirmed with 20,000.
void BM_Coach(benchmark::State& state)
{
    CoachRequest request;
    request.outlook = careerFor(state);
    request.outlook.threads = 2;
    request.goal = CoachGoal::International;
    for (auto _ : state) {
        const CoachAdvice advice = coach(request);
        benchmark::DoNotOptimize(advice);
    }
}
BENCHMARK(BM_Coach)->ArgName("city")->Arg(0)->Arg(1)->Iterations(2)->UseRealTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
}  // namespace battenley

BENCHMARK_MAIN();

// SPDX-License-Identifier: GPL-3.0-or-later
// The career outlook: 20,000 continuations of a new career on one thread
// and on two, wall-clock time (the work is shared between threads).
#include <benchmark/benchmark.h>

#include "outlook/honest_player.h"
#include "outlook/outlook.h"

namespace battenley {
namespace {

void BM_Outlook(benchmark::State& state)
{
    OutlookRequest request;
    request.record.playerName = "Ravi";
    request.record.teamName = "SPC Club";
    request.home = {"Ravi", "Pune", "Maharashtra", "India"};
    request.careers = 20000;
    request.seed = 1;
    request.threads = static_cast<unsigned>(state.range(0));
    const HonestPlayer player;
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

}  // namespace
}  // namespace battenley

BENCHMARK_MAIN();

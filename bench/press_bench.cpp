// SPDX-License-Identifier: GPL-3.0-or-later
// Presses of "Play &Next Match" per second on the engine alone, and the heap
// allocations they make (there should be none once a career is under way).
#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "career/spending.h"
#include "core/career_record.h"
#include "core/convert.h"
#include "core/random.h"
#include "doubles/quiet_player_view.h"
#include "doubles/scripted_random.h"
#include "match/press.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

// Counting replacements of the global allocation functions; malloc and free
// pair up underneath, which GCC cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace battenley {
namespace {

CareerRecord newCareer()
{
    CareerRecord record;
    record.playerName = "Ravi";
    record.teamName = "SPC Club";
    return record;
}

void BM_Press(benchmark::State& state)
{
    testing::FakeClock clock(36000.37, 0.37);
    Random random(clock, 42);
    testing::QuietPlayerView view;  // accepts every offer
    const HomeDetails home{"Ravi", "Pune", "Maharashtra", "India"};
    CareerRun run;
    PressContext context{random, view, home, run};
    CareerRecord record = newCareer();
    long long careers = 0;

    const long long allocationsBefore = allocations.load();
    for (auto _ : state) {
        if (playNextMatch(record, context) != PressEnd::Played) {
            record = newCareer();
            ++careers;
        } else if (context.events.batWornOut && batAffordable(record)) {
            buyBat(record);
        }
        benchmark::DoNotOptimize(record);
    }
    const long long made = allocations.load() - allocationsBefore;
    state.counters["allocations/press"] =
        benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
    state.counters["careers"] = static_cast<double>(careers);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Press);

}  // namespace
}  // namespace battenley

BENCHMARK_MAIN();

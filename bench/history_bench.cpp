// SPDX-License-Identifier: GPL-3.0-or-later
// The career history on a real file: recording one match, and what the
// Career Book reads, with 100 careers and 20,000 matches in the store.
#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

#include <benchmark/benchmark.h>

#include "history_careers.h"

namespace battenley::history {
namespace {

using bench::kCareers;
using bench::kHome;
using bench::kMatchesEach;
using bench::playOn;

// The report line and the new high score hang on the score alone: 95 gives both, 60 only the
// report line, 30 neither; the match number the recorders pass is ignored.
MatchEvents eventsOf(int score)
{
    MatchEvents events;
    events.reportLine = score > 40 ? "Your skills have improved" : "";
    events.newHighScore = score > 90;
    return events;
}

// One store filled once for every benchmark: 100 careers of 200 matches.
struct FilledStore {
    // Members initialise in declaration order, so the folder must exist before `path` is taken
    // from it, and `path` before the store opens it.
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("careers.sqlite"));
    std::unique_ptr<HistoryStore> store = std::make_unique<HistoryStore>(path);
    CareerId best = CareerId::None;

    FilledStore()
    {
        for (int c = 0; c < kCareers; ++c)
            bench::recordLeftCareer(*store, kMatchesEach, c,
                                    [](int score, int) { return eventsOf(score); });
        // `best` is read once, right after filling, so it names one of the 200-match careers even
        // after BM_RecordMatch adds another; `at` throws if the hall of fame comes back empty.
        best = store->hallOfFame().at(0).id;
    }
};

FilledStore& filled()
{
    // Built on the first call only, so whichever benchmark runs first also pays for filling the
    // file.
    static FilledStore store;
    return store;
}

void BM_RecordMatch(benchmark::State& state)
{
    HistoryStore& store = *filled().store;
    CareerRecord record = bench::startingRecord();
    // This career stays in the shared store, leaving 101 careers and 2,000 more matches for the
    // benchmarks that follow.
    const CareerId id = store.beginCareer(kHome, record);
    int score = 0;
    for (auto _ : state) {
        // Steps of 37 modulo 120 keep every score in 0 to 119: 0, 37, 74, 111, 28 and so on.
        score = (score + 37) % 120;
        playOn(record, score);
        if (!store.recordMatch(id, record, eventsOf(score), PressEnd::Played))
            state.SkipWithError(store.problem().toUtf8().constData());
    }
    store.endCareer(id, Ending::Left, record);
}
BENCHMARK(BM_RecordMatch)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_HallOfFame(benchmark::State& state)
{
    HistoryStore& store = *filled().store;
    for (auto _ : state) {
        const std::vector<CareerSummary> fame = store.hallOfFame();
        benchmark::DoNotOptimize(fame.data());
        // At least, not exactly, because BM_RecordMatch may already have added a career.
        if (fame.size() < kCareers)
            state.SkipWithError("careers missing");
    }
}
BENCHMARK(BM_HallOfFame)->Unit(benchmark::kMicrosecond);

void BM_CareerMatches(benchmark::State& state)
{
    FilledStore& f = filled();
    for (auto _ : state) {
        const std::vector<MatchEntry> matches = f.store->matches(f.best);
        benchmark::DoNotOptimize(matches.data());
        if (matches.size() != kMatchesEach)
            state.SkipWithError("matches missing");
    }
}
BENCHMARK(BM_CareerMatches)->Unit(benchmark::kMicrosecond);

// Start-up: opening the filled file, checking it and marking old careers.
void BM_OpenStore(benchmark::State& state)
{
    const QString path = filled().path;
    for (auto _ : state) {
        // A second store on the same file that the one in `filled()` still holds open.
        HistoryStore store(path);
        benchmark::DoNotOptimize(store.markOpenCareersLeft());
        if (!store.keeping())
            state.SkipWithError(store.problem().toUtf8().constData());
    }
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace battenley::history

int main(int argc, char* argv[])
{
    // Run before Qt sees the arguments, so the benchmark's own flags are taken out of argc and
    // argv first.
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);  // Qt finds its SQLite driver through it
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

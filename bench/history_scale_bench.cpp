// SPDX-License-Identifier: GPL-3.0-or-later
// The career history at scale, on real files: 100 careers of 200 matches
// (20,000) and one career of 100,000 matches. What the player waits for:
// selecting a career an older store recorded in the hall of fame (the
// resume check), opening the store at start-up (a file unchanged since it
// last passed the whole check, and one that changed), and loading a save
// that goes on beside its career (one transaction: the longest the write
// lock is held). And what the file takes per 100,000 matches.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include <benchmark/benchmark.h>

#include "history_careers.h"
#include "save/saved_game.h"

namespace battenley::history {
namespace {

// A store of `careers` careers of `each` matches, all left; the last one
// taken as recorded by an older store (no saved games or digests).
struct ScaleStore {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("careers.sqlite"));
    CareerId older = CareerId::None;
    CareerRecord olderRecord;
    std::int64_t matches = 0;

    ScaleStore(int careers, int each)
    {
        {
            HistoryStore store(path);
            for (int c = 0; c < careers; ++c) {
                olderRecord = bench::startingRecord();
                older = store.beginCareer(bench::kHome, olderRecord);
                bench::recordMatches(store, older, olderRecord, each, c,
                                     [](int, int) { return MatchEvents{}; });
                store.endCareer(older, Ending::Left, olderRecord);
            }
            matches = static_cast<std::int64_t>(careers) * each;
        }
        sql(QStringLiteral("UPDATE steps SET saved_game = NULL, digest = NULL WHERE career_id = %1")
                .arg(static_cast<qint64>(older)));
        sql(QStringLiteral("UPDATE careers SET start_saved_game = NULL WHERE id = %1")
                .arg(static_cast<qint64>(older)));
        sql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }

    // A statement on a plain connection; its first value.
    QVariant sql(const QString& text) const
    {
        QVariant value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "scale");
            db.setDatabaseName(path);
            db.open();
            QSqlQuery q(db);
            if (q.exec(text) && q.next())
                value = q.value(0);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("scale"));
        return value;
    }
};

ScaleStore& store(std::int64_t matches)
{
    static std::map<std::int64_t, std::unique_ptr<ScaleStore>> stores;
    auto& found = stores[matches];
    if (!found)
        found = matches == 20000 ? std::make_unique<ScaleStore>(100, 200)
                                 : std::make_unique<ScaleStore>(1, static_cast<int>(matches));
    return *found;
}

// Selecting a career in the hall of fame: the book asks whether it can be
// resumed.
void BM_SelectOlderCareer(benchmark::State& state)
{
    ScaleStore& s = store(state.range(0));
    HistoryStore history(s.path);
    for (auto _ : state) {
        const ResumeCheck check = history.checkResume(s.older);
        if (!check.resumable())
            state.SkipWithError(check.why.toUtf8().constData());
    }
}
BENCHMARK(BM_SelectOlderCareer)
    ->ArgName("matches")
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// Start-up: opening the store and marking earlier runs' careers left; the
// file as it last passed the whole check, or changed since.
void BM_OpenStore(benchmark::State& state)
{
    ScaleStore& s = store(state.range(0));
    const bool changed = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (changed)
            QFile::remove(s.path + QStringLiteral(".checked"));
        state.ResumeTiming();
        {
            HistoryStore history(s.path);
            benchmark::DoNotOptimize(history.markOpenCareersLeft());
            if (!history.keeping())
                state.SkipWithError(history.problem().toUtf8().constData());
            state.PauseTiming();  // not the closing
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenStore)
    ->ArgNames({"matches", "changed"})
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// What the file takes: its bytes, and the match rows' own (steps and
// matches tables, without indexes), per 100,000 matches.
void BM_FileBytes(benchmark::State& state)
{
    ScaleStore& s = store(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(QFileInfo(s.path).size());
    s.sql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const double per = 100000.0 / static_cast<double>(s.matches);
    const double file = static_cast<double>(QFileInfo(s.path).size());
    const double rows = s.sql(QStringLiteral("SELECT sum(pgsize) FROM dbstat"
                                             " WHERE name IN ('steps', 'matches')"))
                            .toDouble();
    state.counters["file MB per 100k"] = file * per / 1e6;
    state.counters["rows MB per 100k"] = rows * per / 1e6;
    state.counters["file / rows"] = rows > 0 ? file / rows : 0;
}
BENCHMARK(BM_FileBytes)->ArgName("matches")->Arg(20000)->Arg(100000)->Iterations(1);

// Loading a save of a career its rules ended, from half way along its
// line: a new career goes on beside it, in one transaction.
void BM_BranchAtLoad(benchmark::State& state)
{
    ScaleStore& s = store(state.range(0));
    QTemporaryDir other;
    const QString copy = other.filePath(QStringLiteral("careers.sqlite"));
    QFile::copy(s.path, copy);
    HistoryStore history(copy);
    CareerRecord record = bench::startingRecord();
    const CareerId fired = history.beginCareer(bench::kHome, record);
    const int half = static_cast<int>(s.matches / 2);
    bench::recordMatches(history, fired, record, half, 7, [](int, int) { return MatchEvents{}; });
    const CareerRecord saved = record;
    const QByteArray digest = HistoryStore::digestOf(writeSavedGame({saved, bench::kHome}));
    bench::recordMatches(history, fired, record, half, 8, [](int, int) { return MatchEvents{}; });
    history.endCareer(fired, Ending::Fired, record);
    for (auto _ : state) {
        const Continuation beside = history.continueSavedGame(bench::kHome, saved, digest);
        if (beside.id == CareerId::None)
            state.SkipWithError(history.problem().toUtf8().constData());
        state.PauseTiming();
        history.endCareer(beside.id, Ending::Left, saved);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BranchAtLoad)
    ->ArgName("matches")
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// Loading the last save of a career left at its end: the career itself
// carries on, its line marked and its totals counted again, in one
// transaction.
void BM_CarryOnAtLoad(benchmark::State& state)
{
    ScaleStore& s = store(state.range(0));
    QTemporaryDir other;
    const QString copy = other.filePath(QStringLiteral("careers.sqlite"));
    QFile::copy(s.path, copy);
    HistoryStore history(copy);
    CareerRecord record = bench::startingRecord();
    const CareerId left = history.beginCareer(bench::kHome, record);
    bench::recordMatches(history, left, record, static_cast<int>(s.matches), 9,
                         [](int, int) { return MatchEvents{}; });
    const QByteArray digest = HistoryStore::digestOf(writeSavedGame({record, bench::kHome}));
    history.recordSave(left, digest);
    history.endCareer(left, Ending::Left, record);
    for (auto _ : state) {
        const Continuation carried = history.continueSavedGame(bench::kHome, record, digest);
        if (carried.id != left)
            state.SkipWithError("the career did not carry on");
        state.PauseTiming();
        history.endCareer(left, Ending::Left, record);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CarryOnAtLoad)
    ->ArgName("matches")
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace battenley::history

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);  // Qt finds its SQLite driver through it
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

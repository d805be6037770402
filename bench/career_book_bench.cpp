// SPDX-License-Identifier: GPL-3.0-or-later
// The Career Book with 100 careers and 20,000 matches in the store: opening
// its window (built, filled from the store, shown and drawn, offscreen) and
// the memory it takes; what keeping a match costs with the book closed, open
// on "This Career" and open on "Hall Of Fame", when the career in play has
// 10,100 of those matches (the median of single presses, in microseconds);
// and what keeping a match adds to a press of "Play Next Match" through the
// shell, with the history not kept, kept, and kept with the book open; and
// what a new request for the outlook costs while the last one runs.
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "history_careers.h"
#include "qt_bench_main.h"
#include "support/fake_dialogs.h"
#include "ui/career_book/career_book_window.h"
#include "ui/career_book/outlook_panel.h"
#include "ui/designs/club_offer_design.h"
#include "ui/designs/details_design.h"
#include "ui/designs/statistics_design.h"
#include "ui/screens/club_offer_screen.h"
#include "ui/screens/details_screen.h"
#include "ui/screens/statistics_screen.h"
#include "ui/shared/career_history.h"
#include "ui/shared/career_in_play.h"
#include "ui/shared/career_session.h"
#include "ui/shell/game.h"

namespace battenley::ui {
namespace {

using bench::kCareers;
using bench::kHome;
using bench::kMatchesEach;
using bench::playOn;
using bench::startingRecord;

// Each match's events: a promotion now and then.
MatchEvents bookEvents(int score, int m)
{
    MatchEvents events;
    events.newHighScore = score > 110;
    events.promoted = m % 50 == 49;
    return events;
}

// A history filled once for every benchmark: `careers` careers of `each`
// matches, all left.
struct FilledHistory {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("careers.sqlite"));

    FilledHistory(int careers, int each)
    {
        history::HistoryStore store(path);
        for (int c = 0; c < careers; ++c)
            bench::recordLeftCareer(store, each, c, bookEvents);
    }

    // A copy of the file, for a benchmark that writes to it.
    QString copyInto(const QTemporaryDir& other) const
    {
        const QString copy = other.filePath(QStringLiteral("careers.sqlite"));
        QFile::copy(path, copy);
        return copy;
    }
};

// 100 careers of 200 matches.
FilledHistory& filled()
{
    static FilledHistory history(kCareers, kMatchesEach);
    return history;
}

// 99 careers of 100 matches, to which a benchmark adds a career in play of
// 10,100: 100 careers and 20,000 matches again, most of them the one on show.
constexpr int kLongCareer = kCareers * kMatchesEach - (kCareers - 1) * 100;
FilledHistory& filledBeside()
{
    static FilledHistory history(kCareers - 1, 100);
    return history;
}

// The process's resident memory, in bytes.
double residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 : 0;
}

// The time this thread has run, in microseconds: what the game's own thread
// spends, whatever else the machine is doing.
double threadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The median of single runs, in microseconds.
double medianMicroseconds(std::vector<double>& runs)
{
    if (runs.empty())
        return 0;
    std::nth_element(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(runs.size() / 2),
                     runs.end());
    return runs[runs.size() / 2];
}

// Built, filled from the store, shown and drawn: with the latest of 100
// careers of 200 matches on show (0), or a career of 10,100 matches (1).
void BM_OpenCareerBook(benchmark::State& state)
{
    QTemporaryDir folder;
    const bool longCareer = state.range(0) == 1;
    const QString path = longCareer ? filledBeside().copyInto(folder) : filled().path;
    CareerHistory history(path);
    history.open();
    if (longCareer) {
        CareerRecord record = startingRecord();
        history::HistoryStore& store = history.store();
        const history::CareerId id = store.beginCareer(kHome, record);
        bench::recordMatches(store, id, record, kLongCareer, 7, bookEvents);
        store.endCareer(id, history::Ending::Left, record);
    }
    double grown = 0;
    for (auto _ : state) {
        const double before = residentBytes();
        CareerBookWindow book(history, [] { return history::CareerId::None; });
        book.showOrRaise();
        QCoreApplication::processEvents();
        grown = std::max(grown, residentBytes() - before);
        if (book.shownCareer() == history::CareerId::None)
            state.SkipWithError("no career on show");
    }
    // The most a book took above what the program had before it.
    state.counters["book MiB"] = grown / (1024.0 * 1024.0);
}
BENCHMARK(BM_OpenCareerBook)->ArgName("long career")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

enum BookOpen { BookClosed, OnThisCareer, OnHallOfFame };

// Keeping one match of a career of 10,100 among 100 careers, with the book
// following it or not: the book's part of a press is what this adds to it.
void BM_MatchKeptBesideTheBook(benchmark::State& state)
{
    const auto open = static_cast<BookOpen>(state.range(0));
    QTemporaryDir folder;
    CareerBookWindow* following = nullptr;
    CareerSession session(filledBeside().copyInto(folder), [](const char*) {});
    CareerHistory& history = session.history();
    history.open();
    CareerInPlay& career = session.career();
    career.begin();
    career.change([](CareerRecord& r) { r = startingRecord(); });
    session.clubAccepted(career.record().teamName, kHome);
    CareerRecord record = career.record();
    bench::recordMatches(history.store(), career.place(), record, kLongCareer, 7, bookEvents);

    std::unique_ptr<CareerBookWindow> book;
    double bookBytes = 0;
    if (open != BookClosed) {
        const double before = residentBytes();
        book = std::make_unique<CareerBookWindow>(history, [&] { return career.place(); });
        book->findChild<QTabWidget*>()->setCurrentIndex(open == OnThisCareer ? 0 : 1);
        book->showOrRaise();
        QCoreApplication::processEvents();
        bookBytes = residentBytes() - before;
        following = book.get();
    }
    std::vector<double> presses, pressThread, drawThread;
    int score = 0;
    for (auto _ : state) {
        score = (score + 37) % 120;
        playOn(record, score);
        const auto start = std::chrono::steady_clock::now();
        const double thread = threadMicroseconds();
        // What a press keeps, and the book's refresh on hearing of it.
        history.store().recordMatch(career.place(), record, MatchEvents{}, PressEnd::Played);
        if (following)
            following->refresh();
        const double kept = threadMicroseconds();
        presses.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        // What the book draws after it, once the press is over.
        QCoreApplication::processEvents();
        pressThread.push_back(kept - thread);
        drawThread.push_back(threadMicroseconds() - kept);
    }
    state.counters["median us"] = medianMicroseconds(presses);
    state.counters["median thread us"] = medianMicroseconds(pressThread);
    state.counters["median draw us"] = medianMicroseconds(drawThread);
    if (open != BookClosed)
        state.counters["book MiB"] = bookBytes / (1024.0 * 1024.0);
}
BENCHMARK(BM_MatchKeptBesideTheBook)
    ->ArgName("book")
    ->Arg(BookClosed)
    ->Arg(OnThisCareer)
    ->Arg(OnHallOfFame)
    ->Unit(benchmark::kMicrosecond);

// What a new request costs the window's thread while the outlook of the
// previous record still runs, as after every press with the book open: the
// panel alone, its figures for the record at hand never waited for.
void BM_OutlookRestart(benchmark::State& state)
{
    OutlookPanel panel;
    panel.show();
    OutlookRequest request;
    request.record = startingRecord();
    request.home = kHome;
    std::vector<double> restarts, restartThread;
    int score = 0;
    for (auto _ : state) {
        score = (score + 37) % 120;
        playOn(request.record, score);
        const auto start = std::chrono::steady_clock::now();
        const double thread = threadMicroseconds();
        panel.estimate(request);
        restartThread.push_back(threadMicroseconds() - thread);
        restarts.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        // What the worker posts is handled as the game's loop would.
        QCoreApplication::processEvents();
    }
    if (!panel.busy())
        state.SkipWithError("the outlook was not running");
    state.counters["median us"] = medianMicroseconds(restarts);
    state.counters["median thread us"] = medianMicroseconds(restartThread);
}
BENCHMARK(BM_OutlookRestart)->Unit(benchmark::kMicrosecond);

// Draws of one half: every match scores half what it could, with no catch,
// no promotion and no bookie.
class HalfDraws final : public RandomSource {
public:
    float draw(float) override { return 0.5f; }
    void reseedFromClock() override { }
};

enum Keeping { NotKept, Kept, KeptWithBookOpen };

void BM_PressThroughShell(benchmark::State& state)
{
    const auto keeping = static_cast<Keeping>(state.range(0));
    QTemporaryDir folder;
    QString path = filled().path;
    if (keeping == NotKept) {
        // A history under a plain file cannot be kept.
        QFile plain(folder.filePath(QStringLiteral("plain")));
        plain.open(QIODevice::WriteOnly);
        path = plain.fileName() + QStringLiteral("/careers.sqlite");
    }
    testing::FakeDialogs dialogs;
    HalfDraws draws;
    Game game({.dialogs = dialogs,
               .random = draws,
               .endProgram = [] {},
               .startSystemInformation = [] { return false; },
               .historyPath = path});

    DetailsScreen& details = game.show<DetailsScreen>();
    details.setDetails(kHome);
    details_design::confirmDetails.in(details)->click();
    club_offer_design::acceptClub.in(*game.find<ClubOfferScreen>())->click();
    if ((keeping != NotKept) != game.history().store().keeping())
        state.SkipWithError("the history is not as the benchmark needs it");
    if (keeping == KeptWithBookOpen) {
        game.showCareerBook();
        // On "This Career", whatever an earlier benchmark left.
        game.careerBook()->findChild<QTabWidget*>()->setCurrentIndex(0);
    }

    const auto freshBat = [](CareerRecord& r) {
        r.skill = "50";
        r.batPercentage = "100";
        r.highScore = "100000";
    };
    game.career()->change(freshBat);
    std::vector<double> presses;
    for (auto _ : state) {
        if (game.career()->record().batPercentage.lenientValue() <= 10)
            game.career()->change(freshBat);
        const auto start = std::chrono::steady_clock::now();
        game.playMatch();
        presses.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    state.counters["median us"] = medianMicroseconds(presses);
    if (!game.find<StatisticsScreen>())
        state.SkipWithError("the career ended");
    state.counters["matches kept"] =
        static_cast<double>(game.history().store().matches(game.placeInPlay()).size());
}
BENCHMARK(BM_PressThroughShell)
    ->ArgName("keeping")
    ->Arg(NotKept)
    ->Arg(Kept)
    ->Arg(KeptWithBookOpen)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace battenley::ui

int main(int argc, char** argv) { return battenley::bench::runQtBenchmarks(argc, argv); }

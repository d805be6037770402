// SPDX-License-Identifier: GPL-3.0-or-later
// Resuming a left career of 20,000 matches from the history until the
// statistics screen shows it (drawn, offscreen), with the Career Book
// closed and open. The open book reads the resumed career after that, when
// control is back in the event loop; "book catches up" times that too.
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "history_careers.h"
#include "qt_bench_main.h"
#include "support/fake_dialogs.h"
#include "ui/career_book/career_book_window.h"
#include "ui/screens/menu_screen.h"
#include "ui/screens/statistics_screen.h"
#include "ui/shell/game.h"

namespace battenley::ui {
namespace {

constexpr int kMatches = 20000;

// One career of 20,000 matches, left, filled once for every benchmark.
struct LeftCareer {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("careers.sqlite"));
    history::CareerId id = history::CareerId::None;

    LeftCareer()
    {
        history::HistoryStore store(path);
        id = bench::recordLeftCareer(store, kMatches, 0, [](int, int) { return MatchEvents{}; });
    }
};

LeftCareer& leftCareer()
{
    static LeftCareer career;
    return career;
}

class NoDraws final : public RandomSource {
public:
    float draw(float) override { return 0.5f; }
    void reseedFromClock() override { }
};

void BM_ResumeCareer(benchmark::State& state)
{
    const bool bookOpen = state.range(0) != 0;
    const LeftCareer& left = leftCareer();
    testing::FakeDialogs dialogs;
    NoDraws draws;
    Game game({.dialogs = dialogs,
               .random = draws,
               .endProgram = [] {},
               .startSystemInformation = [] { return false; },
               .historyPath = left.path});
    game.show<MenuScreen>();
    if (bookOpen)
        game.showCareerBook();
    QCoreApplication::processEvents();
    const bool untilBook = state.range(1) != 0;
    for (auto _ : state) {
        game.resumeCareer(left.id);
        if (StatisticsScreen* shown = game.find<StatisticsScreen>())
            shown->repaint();
        if (untilBook)
            QCoreApplication::processEvents();
        state.PauseTiming();
        QCoreApplication::processEvents();
        const StatisticsScreen* statistics = game.find<StatisticsScreen>();
        if (!statistics || !statistics->isVisible() || game.placeInPlay() != left.id
            || !dialogs.boxes.empty()) {
            state.SkipWithError("the career was not resumed");
            break;
        }
        // Left again, for the next resume.
        game.session().leave();
        game.close<StatisticsScreen>();
        game.show<MenuScreen>();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["matches"] = static_cast<double>(kMatches);
}
BENCHMARK(BM_ResumeCareer)
    ->ArgNames({"book open", "book catches up"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace battenley::ui

int main(int argc, char** argv) { return battenley::bench::runQtBenchmarks(argc, argv); }

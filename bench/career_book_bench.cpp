// SPDX-License-Identifier: GPL-3.0-or-later
// The Career Book with 100 careers and 20,000 matches in the store: opening
// its window (built, filled from the store, shown and drawn, offscreen), and
// what keeping a match adds to a press of "Play Next Match" through the
// shell, with the history not kept, kept, and kept with the book open.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <benchmark/benchmark.h>

#include "bench_careers.h"
#include "support/fake_dialogs.h"
#include "ui/career_book/career_book_window.h"
#include "ui/designs/club_offer_design.h"
#include "ui/designs/details_design.h"
#include "ui/designs/statistics_design.h"
#include "ui/look/fonts.h"
#include "ui/screens/club_offer_screen.h"
#include "ui/screens/details_screen.h"
#include "ui/screens/statistics_screen.h"
#include "ui/shared/career_history.h"
#include "ui/shell/game.h"

namespace battenley::ui {
namespace {

using bench::kCareers;
using bench::kHome;
using bench::kMatchesEach;
using bench::playOn;

// One history filled once for every benchmark: 100 careers of 200 matches,
// the last of them with a promotion now and then.
struct FilledHistory {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("careers.sqlite"));

    FilledHistory()
    {
        history::HistoryStore store(path);
        for (int c = 0; c < kCareers; ++c) {
            CareerRecord record;
            record.playerName = kHome.name;
            record.teamName = "SPC Club";
            const history::CareerId id = store.beginCareer(kHome, record);
            for (int m = 0; m < kMatchesEach; ++m) {
                const int score = (c * 31 + m * 17) % 120;
                playOn(record, score);
                MatchEvents events;
                events.newHighScore = score > 110;
                events.promoted = m % 50 == 49;
                store.recordMatch(id, record, events, PressEnd::Played);
            }
            store.endCareer(id, history::Ending::Left, record);
        }
    }
};

FilledHistory& filled()
{
    static FilledHistory history;
    return history;
}

void BM_OpenCareerBook(benchmark::State& state)
{
    CareerHistory history(filled().path, {});
    history.open();
    for (auto _ : state) {
        CareerBookWindow book(history, [] { return history::CareerId::None; });
        book.showOrRaise();
        QCoreApplication::processEvents();
        if (book.shownCareer() == history::CareerId::None)
            state.SkipWithError("no career on show");
    }
}
BENCHMARK(BM_OpenCareerBook)->Unit(benchmark::kMillisecond);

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
    if (keeping == KeptWithBookOpen)
        game.showCareerBook();

    const auto freshBat = [](CareerRecord& r) {
        r.skill = "50";
        r.batPercentage = "100";
        r.highScore = "100000";
    };
    game.career()->change(freshBat);
    for (auto _ : state) {
        if (game.career()->record().batPercentage.lenientValue() <= 10)
            game.career()->change(freshBat);
        game.playMatch();
    }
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

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says so each time a window is raised.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Battenley"));
    battenley::ui::loadGameFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

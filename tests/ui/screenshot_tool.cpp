// Draws each of the eleven screens with a career on it and saves a PNG of
// each into the folder given (default: screenshots).
#include <QApplication>
#include <QDir>
#include <QTest>

#include <functional>

#include "support/game_fixture.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;

namespace {

bool save(Screen& screen, const QDir& folder, int number)
{
    if (!QTest::qWaitForWindowExposed(&screen))
        QTest::qWait(200);
    QCoreApplication::processEvents();
    const QString file =
        folder.filePath(QStringLiteral("%1-%2.png").arg(number, 2, 10, QLatin1Char('0')).arg(screen.objectName()));
    const bool saved = screen.grab().save(file);
    qInfo("%s %s", saved ? "saved" : "could not save", qPrintable(file));
    return saved;
}

void sampleCareer(CareerRecord& r)
{
    r.average = "31.5";
    r.matches.set(8);
    r.totalRuns.set(252);
    r.skill = "42";
    r.balance = "25000";
    r.totalCatches.set(3);
    r.rating = "17";
    r.highScore = "58";
    r.fifties.set(2);
    r.batPercentage = "60";
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    prepareScreenTests();
    QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots"));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;

    GameFixture fixture;
    Game& game = fixture.game;
    bool allSaved = true;
    int number = 0;
    auto shoot = [&](Screen& screen) {
        allSaved = save(screen, folder, ++number) && allSaved;
        screen.hide();
    };

    shoot(game.show<SplashScreen>());
    game.close<SplashScreen>();
    shoot(game.show<TitleScreen>());
    shoot(game.show<IntroductionScreen>());
    shoot(game.show<MenuScreen>());

    DetailsScreen& start = game.show<DetailsScreen>();
    start.setDetails({"Tolvar Morvane", "Pune", "Maharashtra", "India"});
    shoot(start);
    fixture.draws.script = {0.45f};  // the longest club name
    shoot(game.show<ClubOfferScreen>());

    StatisticsScreen& data = game.show<StatisticsScreen>();
    data.change([](CareerRecord& r) {
        r.playerName = "Tolvar Morvane";
        r.teamName = "Azad Maiden Sports Assoiciation";
        sampleCareer(r);
    });
    shoot(data);

    game.show<StatisticsScreen>();
    fixture.draws.script = {drawForScore(45, 42, 55), 0.65f, kQuietDraw};
    game.playMatch();
    shoot(*game.find<MatchReportScreen>());

    game.show<StatisticsScreen>();
    SpendingScreen::open<PracticeScreen>(game);
    shoot(*game.find<PracticeScreen>());
    SpendingScreen::open<BatStoreScreen>(game);
    shoot(*game.find<BatStoreScreen>());
    shoot(game.show<AboutScreen>());
    return allSaved && number == 11 ? 0 : 1;
}

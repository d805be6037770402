// SPDX-License-Identifier: GPL-3.0-or-later
// Draws each screen with a career on it, then the Career
// Book's three pages over a history of three careers (with the outlook of the
// one in play), and saves a PNG of each into the folder given (default:
// screenshots).
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "doubles/record_builder.h"
#include "support/game_fixture.h"
#include "support/scripted_career.h"
#include "ui/career_book/career_book_names.h"
#include "ui/career_book/career_book_window.h"
#include "ui/career_book/outlook_panel.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;

namespace {

bool save(QWidget& screen, const QDir& folder, int number, const QString& name = {})
{
    if (!QTest::qWaitForWindowExposed(&screen))
        QTest::qWait(200);
    QCoreApplication::processEvents();
    const QString file = folder.filePath(QStringLiteral("%1-%2.png")
                                             .arg(number, 2, 10, QLatin1Char('0'))
                                             .arg(name.isEmpty() ? screen.objectName() : name));
    const bool saved = screen.grab().save(file);
    qInfo("%s %s", saved ? "saved" : "could not save", qPrintable(file));
    return saved;
}

void sampleCareer(CareerRecord& r)
{
    r = battenley::testing::RecordBuilder(r)
            .average("31.5")
            .matches(8)
            .totalRuns(252)
            .skill("42")
            .balance("25000")
            .totalCatches(3)
            .rating("17")
            .highScore("58")
            .fifties(2)
            .bat("60");
}

// Three careers for the Career Book: one left after a few matches, one
// fired, and the one in play, two dozen matches long with a promotion.
void sampleHistory(GameFixture& book)
{
    book.newCareer(QStringLiteral("Asha Rane"), QStringLiteral("Nagpur"),
                   QStringLiteral("Maharashtra"), QStringLiteral("India"));
    for (int score : {14, 31, 9, 22, 27})
        playScore(book, score);
    QTest::mouseClick(statistics_design::exitToMenu.in(*book.game.find<StatisticsScreen>()),
                      Qt::LeftButton);

    book.newCareer(QStringLiteral("Dev Kulkarni"), QStringLiteral("Pune"),
                   QStringLiteral("Maharashtra"), QStringLiteral("India"));
    for (int score : {6, 12, 3, 18, 8, 11, 2, 15, 9, 7})
        playScore(book, score);
    // Twenty matches more than were played: the next poor one is his last.
    book.game.career()->change([](CareerRecord& r) { r.matches.set(30); });
    playScore(book, 4);

    book.newCareer(QStringLiteral("Tolvar Morvane"), QStringLiteral("Pune"),
                   QStringLiteral("Maharashtra"), QStringLiteral("India"));
    const int scores[] = {12, 24, 31, 8, 27, 35, 22, 41, 19, 28, 33, 26, 38,
                          30, 17, 21, 9, 25, 14, 27, 31, 11, 23, 29, 18, 26};
    for (int score : scores) {
        if (lenientParse(book.game.career()->record().batPercentage.text()) <= 10)
            buyBat(book);
        playScore(book, score, true);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    prepareScreenTests();
    // Where the book is left is kept in a folder of the run's own.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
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

    StatisticsScreen& statistics = game.show<StatisticsScreen>();
    game.career()->change([](CareerRecord& r) {
        r.playerName = "Tolvar Morvane";
        r.teamName = "Azad Maiden Sports Assoiciation";
        sampleCareer(r);
    });
    shoot(statistics);

    game.show<StatisticsScreen>();
    fixture.draws.script = {drawForScore(45, 42, 55), 0.65f, kQuietDraw};
    game.playMatch();
    shoot(*game.find<MatchReportScreen>());

    game.show<StatisticsScreen>();
    SpendingScreen::open(game, ScreenId::Practice);
    shoot(*game.find<PracticeScreen>());
    SpendingScreen::open(game, ScreenId::BatStore);
    shoot(*game.find<BatStoreScreen>());
    shoot(game.show<AboutScreen>());

    // The book's game alone on the screen.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    GameFixture book;
    sampleHistory(book);
    // The statistics screen where a player would put it, at the side.
    book.game.find<StatisticsScreen>()->move(0, 0);
    book.game.showCareerBook();
    CareerBookWindow& window = *book.game.careerBook();
    // The outlook at its full count, worked out before the picture.
    allSaved = QTest::qWaitFor([&] { return !window.outlook().busy(); }, 120000) && allSaved;
    // Each page at the size the book opens at where the screen has room.
    window.resize(CareerBookWindow::preferredSize());
    auto* pages = window.findChild<QTabWidget*>();
    for (const auto& [page, name] : {std::pair{career_book::kCareerPage, "CareerBook-ThisCareer"},
                                     {career_book::kOutlookPanel, "CareerBook-YourOutlook"},
                                     {career_book::kHallOfFamePage, "CareerBook-HallOfFame"}}) {
        pages->setCurrentWidget(window.findChild<QWidget*>(QLatin1String(page)));
        allSaved = save(window, folder, ++number, QLatin1String(name)) && allSaved;
    }
    // The book beside the statistics screen, as the player sees them: the
    // whole screen.
    window.findChild<QTabWidget*>()->setCurrentIndex(0);
    book.game.find<StatisticsScreen>()->raise();
    QTest::qWait(300);
    const QString side = folder.filePath(
        QStringLiteral("%1-CareerBook-BesideTheGame.png").arg(++number, 2, 10, QLatin1Char('0')));
    const bool sideSaved = window.screen()->grabWindow(0).save(side);
    qInfo("%s %s", sideSaved ? "saved" : "could not save", qPrintable(side));
    allSaved = sideSaved && allSaved;
    return allSaved && number == 15 ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's windows open: the statistics screen where the player
// left it (in later runs and after a resume too), the windows it opens and
// its boxes centred over it, a second copy of the game a step apart, and
// room made for the Career Book beside it.
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "support/screen_test.h"
#include "support/scripted_career.h"
#include "ui/career_book/book_placement.h"
#include "ui/shared/window_places.h"
#include "ui/shell/running_copy.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;

namespace {

// The primary screen's available geometry, that is the screen less any areas the system reserves;
// every "centred" and "on the screen" check below measures against it.
QRect freeArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Somewhere on the screen other than the centre, with the whole
// statistics screen still on it.
QPoint asidePlace(const StatisticsScreen& statistics)
{
    // Offsets the frame by a quarter of the slack each way, where centring would use half. For
    // example, an area of 1920 x 1040 and a frame of 560 x 500 leave 1360 x 540 of slack, so the
    // frame goes 340 x 135 from the area's corner and still fits wholly.
    const QRect area = freeArea();
    const QSize frame = statistics.frameGeometry().size();
    return area.topLeft()
        + QPoint(area.width() - frame.width(), area.height() - frame.height()) / 4;
}

// Writes a kept statistics frame straight into the user settings. ScreenTest::init points those
// settings at the test's own folder, and the game reads them only when it is built.
void keepPlace(const QRect& frame)
{
    QSettings(QSettings::UserScope, QCoreApplication::applicationName(),
              QCoreApplication::applicationName())
        .setValue(QStringLiteral("Windows/statistics"), frame);
}

}  // namespace

class WindowPlacesTest : public ScreenTest {
    Q_OBJECT

private slots:
    // With no kept place, the statistics screen and the windows it opens share the free area's
    // centre. A box gets no centre of its own.
    void untilMovedEverythingOpensCentred()
    {
        StatisticsScreen& statistics = f->newCareer();
        QCOMPARE(statistics.frameGeometry().center(), freeArea().center());
        f->saveAs(statistics, f->inFolder(QStringLiteral("a.gam")));
        QCOMPARE(f->dialogs.boxes.at(0).centre, std::nullopt);
        press(statistics_design::buyNewBat.in(statistics));
        QCOMPARE(f->game.find<BatStoreScreen>()->frameGeometry().center(), freeArea().center());
    }

    // After the player moves the statistics screen, its boxes, its report and its bat store all
    // centre on its new centre.
    void windowsOpenOverTheMovedStatisticsScreen()
    {
        StatisticsScreen& statistics = f->newCareer();
        const QPoint aside = asidePlace(statistics);
        // Guards against a slack of zero, where the aside place would equal the centred one and
        // the test would prove nothing.
        QVERIFY(aside != statistics.frameGeometry().topLeft());
        statistics.move(aside);
        const QPoint centre = statistics.frameGeometry().center();

        QCOMPARE(f->saveAs(statistics, f->inFolder(QStringLiteral("a.gam"))),
                 QStringLiteral("Game saved"));
        QCOMPARE(f->dialogs.boxes.at(0).centre, std::optional<QPoint>(centre));

        // Score 20 with no catch, promotion or bookie. The script is cleared afterwards so that
        // draws left over cannot reach later presses.
        f->draws.script.assign(
            {drawToScore(f->game.career()->record(), 20), kNoCatch, kNoPromotion, kNoBookie});
        press(statistics_design::playNextMatch.in(statistics));
        f->draws.script.clear();
        MatchReportScreen* report = f->game.find<MatchReportScreen>();
        QVERIFY(report && report->isVisible());
        QCOMPARE(report->frameGeometry().center(), centre);
        // Being centred over the statistics screen must not push the report off the free area.
        QVERIFY(freeArea().contains(report->frameGeometry()));
        press(match_report_design::backToStatistics.in(*report));

        press(statistics_design::buyNewBat.in(statistics));
        QCOMPARE(f->game.find<BatStoreScreen>()->frameGeometry().center(), centre);
    }

    void theMovedStatisticsScreenComesBackAfterAResumeAndARestart()
    {
        const QString history = f->historyPath;
        StatisticsScreen& statistics = f->newCareer();
        playScore(*f, 12);
        const QPoint aside = asidePlace(statistics);
        statistics.move(aside);
        // The career's id is taken while it is still in play, before leaving for the menu.
        const history::CareerId id = f->game.placeInPlay();
        press(statistics_design::exitToMenu.in(statistics));
        QCOMPARE(f->game.find<MenuScreen>()->frameGeometry().center(),
                 QRect(aside, statistics.frameGeometry().size()).center());

        f->game.resumeCareer(id);
        QVERIFY(f->shown<StatisticsScreen>());
        QCOMPARE(f->game.find<StatisticsScreen>()->frameGeometry().topLeft(), aside);

        // The game exits and the fixture is destroyed before a new one is built on the same
        // history. The settings folder outlives both, so the place kept in the first run is what
        // the second run reads.
        f->game.exitGame();
        f.reset();
        GameInFolder next(history);
        QCOMPARE(next.newCareer().frameGeometry().topLeft(), aside);
    }

    void aKeptPlaceIsUsedOnlyOnAScreen_data()
    {
        QTest::addColumn<QPoint>("kept");
        QTest::addColumn<bool>("used");
        const QRect area = freeArea();
        QTest::newRow("on the screen") << area.topLeft() + QPoint(5, 7) << true;
        // Both rows lie wholly off the free area, so the kept frame must be ignored in favour of
        // centring.
        QTest::newRow("right of every screen") << QPoint(area.right() + 400, area.top()) << false;
        QTest::newRow("above every screen") << QPoint(area.left(), area.top() - 3000) << false;
    }

    void aKeptPlaceIsUsedOnlyOnAScreen()
    {
        QFETCH(QPoint, kept);
        QFETCH(bool, used);
        keepPlace(QRect(kept, QSize(400, 300)));
        // The game is rebuilt so that it reads the place just kept.
        f.reset();
        f = std::make_unique<GameInFolder>();
        StatisticsScreen& statistics = f->newCareer();
        if (used)
            QCOMPARE(statistics.frameGeometry().topLeft(), kept);
        else
            QCOMPARE(statistics.frameGeometry().center(), freeArea().center());
        // Holds in every row, whether the kept place was used or not.
        QVERIFY(freeArea().contains(statistics.frameGeometry()));
    }

    void aSecondCopyOpensItsWindowsAStepApart()
    {
        const QPoint step(kCopyStep, kCopyStep);
        // Copy number 1, with a history folder of its own.
        GameInFolder second(QString(), 1);
        QCOMPARE(second.game.show<MenuScreen>().frameGeometry().topLeft(),
                 f->game.show<MenuScreen>().frameGeometry().topLeft() + step);
        QCOMPARE(second.newCareer().frameGeometry().topLeft(),
                 f->newCareer().frameGeometry().topLeft() + step);
    }

    void eachRunningCopyTakesTheLowestFreeNumber()
    {
        QTemporaryDir locks;
        // The first lock takes 0 and the second takes 1. Once the first is released, 0 is free
        // again while 1 is still held, so the next copy takes 0.
        auto first = std::make_unique<RunningCopy>(locks.path());
        const RunningCopy second(locks.path());
        QCOMPARE(first->number(), 0);
        QCOMPARE(second.number(), 1);
        first.reset();
        QCOMPARE(RunningCopy(locks.path()).number(), 0);
    }

    void roomIsMadeForTheBookBesideTheGame_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("game");
        QTest::addColumn<std::optional<QPoint>>("moved");
        // Centred on 1600 x 1000, the game sits at (524, 265), with only 524 pixels free on the
        // right. Moved to x 4, its right edge is 555, leaving 1044 pixels: enough for the wanted
        // 1040. At x 10 on 1920, 1358 pixels are already free. On 1200, x 0 leaves 648: at least
        // the 600 it needs, though short of the 1040 it wants. On an 800-pixel screen, the game's
        // 552 leaves only 248.
        const QSize game(552, 470);
        // Centred on 1600 x 1000: no room either side; side by side they fit.
        QTest::newRow("centred, room for both")
            << QRect(0, 0, 1600, 1000) << QRect(QPoint(524, 265), game)
            << std::optional<QPoint>(QPoint(4, 265));
        QTest::newRow("room beside it already")
            << QRect(0, 0, 1920, 1080) << QRect(QPoint(10, 265), game) << std::optional<QPoint>();
        // 1200 wide: the book at less than it wants, still side by side.
        QTest::newRow("narrow screen, book narrowed")
            << QRect(0, 0, 1200, 800) << QRect(QPoint(324, 165), game)
            << std::optional<QPoint>(QPoint(0, 165));
        QTest::newRow("too narrow for both: left where it is")
            << QRect(100, 0, 800, 600) << QRect(QPoint(224, 65), game) << std::optional<QPoint>();
    }

    void roomIsMadeForTheBookBesideTheGame()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, game);
        QFETCH(std::optional<QPoint>, moved);
        // A book that wants more than its opening size, so that each case
        // below has to choose.
        const QSize wanted(1040, 760);
        const QSize least(600, 400);
        QCOMPARE(career_book::roomForBook(screen, game, wanted, least), moved);
        if (moved) {
            // The book then fits beside it, within the screen.
            QVERIFY(screen.right() - (moved->x() + game.width() - 1) >= least.width());
            QVERIFY(moved->x() >= screen.left());
        }
    }
};

QTEST_MAIN(WindowPlacesTest)
#include "window_places_test.moc"

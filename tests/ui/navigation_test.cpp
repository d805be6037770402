// Start-up, the menu, a new career and the screen rules: shown, hidden and
// closed screens, close boxes and the end of the program.
#include <QSignalSpy>
#include <QtTest>

#include "career/club.h"
#include "support/screen_test.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;

class NavigationTest : public ScreenTest {
    Q_OBJECT

    // Every screen that exists, shown or hidden.
    int screensAlive() const
    {
        const Game& g = f->game;
        return (g.find<SplashScreen>() != nullptr) + (g.find<TitleScreen>() != nullptr)
            + (g.find<IntroductionScreen>() != nullptr) + (g.find<MenuScreen>() != nullptr)
            + (g.find<DetailsScreen>() != nullptr) + (g.find<ClubOfferScreen>() != nullptr)
            + (g.find<StatisticsScreen>() != nullptr) + (g.find<MatchReportScreen>() != nullptr)
            + (g.find<PracticeScreen>() != nullptr) + (g.find<BatStoreScreen>() != nullptr)
            + (g.find<AboutScreen>() != nullptr);
    }

private slots:
    void startUpRunsSplashTitleIntroductionMenu()
    {
        QSignalSpy shown(&f->game, &Game::screenShown);
        f->game.start();
        QCOMPARE(f->draws.reseeds, 1);
        QVERIFY(f->shown<SplashScreen>());
        const SplashScreen& splash = *f->game.find<SplashScreen>();
        QCOMPARE(splash.Timer1->interval(), SplashScreen::kSplashMilliseconds);
        QVERIFY(splash.Timer1->isSingleShot());
        QVERIFY(!f->game.find<TitleScreen>());

        QTRY_VERIFY_WITH_TIMEOUT(f->shown<TitleScreen>(), 10000);
        QVERIFY(!f->game.find<SplashScreen>());
        QTest::qWait(50);
        QCOMPARE(shown.count(), 2);
        QCOMPARE(shown.at(1).at(0).toString(), QStringLiteral("frmTitle"));

        press(f->game.find<TitleScreen>()->Command1);
        QVERIFY(!f->game.find<TitleScreen>());
        QVERIFY(f->shown<IntroductionScreen>());
        press(f->game.find<IntroductionScreen>()->Command1);
        QVERIFY(!f->game.find<IntroductionScreen>());
        QVERIFY(f->shown<MenuScreen>());
        QCOMPARE(screensAlive(), 1);
        QVERIFY(f->dialogs.boxes.empty());
    }

    // "Exit Game" ends the program at once: every screen goes, those left
    // open or hidden included, and nothing is asked.
    void exitGameEndsAtOnce()
    {
        StatisticsScreen& data = f->newCareer();
        press(data.Command4);
        press(data.Command5);
        press(data.Command3);
        press(f->game.find<MenuScreen>()->cmExit);
        QCOMPARE(f->programEnds, 1);
        QCOMPARE(screensAlive(), 0);
        QVERIFY(f->dialogs.boxes.empty());
    }

    void startUpAndMenuCloseBoxesEndTheProgram_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("title") << 0;
        QTest::newRow("introduction") << 1;
        QTest::newRow("menu") << 2;
    }

    void startUpAndMenuCloseBoxesEndTheProgram()
    {
        QFETCH(int, screen);
        Screen* window = nullptr;
        if (screen == 0)
            window = &f->game.show<TitleScreen>();
        else if (screen == 1)
            window = &f->game.show<IntroductionScreen>();
        else
            window = &f->game.show<MenuScreen>();
        window->close();
        QCOMPARE(f->programEnds, 1);
        QCOMPARE(screensAlive(), 0);
    }

    void newGameLeadsToTheStatisticsAtDefaults()
    {
        f->draws.script = {0.45f};  // club number 2
        StatisticsScreen& data =
            f->newCareer(QStringLiteral("  Ravi K "), QStringLiteral("Pune"),
                         QStringLiteral("Maharashtra"), QStringLiteral("India"));
        QCOMPARE(f->draws.reseeds, 1);  // the club offer reseeds before it draws
        QVERIFY(data.isVisible());
        QVERIFY(!f->shown<DetailsScreen>());
        QVERIFY(!f->shown<ClubOfferScreen>());
        QVERIFY(!f->game.find<MenuScreen>());
        QCOMPARE(shownFields(data),
                 (QStringList{"  Ravi K ", "", "Azad Maiden Sports Assoiciation", "", "", "0", "30",
                              "1500", "0", "", "0", "0", "0", "0", "0", "100"}));
        QCOMPARE(data.windowTitle(), QStringLiteral("Level : Club"));
        QCOMPARE(data.focusWidget(), data.Command1);
        QCOMPARE(f->game.find<ClubOfferScreen>()->Label3->text(),
                 QStringLiteral("Salary : Rs 1500"));
    }

    void emptyDetailsAreAccepted()
    {
        StatisticsScreen& data = f->newCareer(QString(), QString(), QString(), QString());
        QCOMPARE(data.Text1->text(), QString());
        QVERIFY(data.isVisible());
    }

    // The club is drawn once per run; the details stay typed.
    void secondCareerKeepsDetailsAndClub()
    {
        StatisticsScreen& first = f->newCareer();
        const QString club = first.Text3->text();
        QVERIFY(!club.isEmpty());
        first.change([](CareerRecord& r) { r.balance = "777"; });
        press(first.Command3);
        QVERIFY(!f->game.find<StatisticsScreen>());
        QVERIFY(f->shown<MenuScreen>());

        press(f->game.find<MenuScreen>()->cmNew);
        QVERIFY(!f->game.find<IntroductionScreen>());
        const DetailsScreen& start = *f->game.find<DetailsScreen>();
        QVERIFY(start.isVisible());
        QCOMPARE(start.Text1->text(), QStringLiteral("Ann"));
        QCOMPARE(start.Text4->text(), QStringLiteral("Leeds"));
        QCOMPARE(start.Text3->text(), QStringLiteral("Yorkshire"));
        QCOMPARE(start.Text5->text(), QStringLiteral("England"));
        const int reseeds = f->draws.reseeds;
        press(start.Command1);
        QCOMPARE(f->draws.reseeds, reseeds);  // no second draw
        press(f->game.find<ClubOfferScreen>()->Command1);
        StatisticsScreen& second = *f->game.find<StatisticsScreen>();
        QCOMPARE(second.Text3->text(), club);
        QCOMPARE(second.Text9->text(), QStringLiteral("0"));
        QCOMPARE(second.Text7->text(), QStringLiteral("30"));
        QCOMPARE(second.Text8->text(), QStringLiteral("1500"));
        QCOMPARE(second.windowTitle(), QStringLiteral("Level : Club"));
    }

    // A match after "E&xit To Menu" and "New Game" counts from the start.
    void exitToMenuThenNewGameStartsAtDefaults()
    {
        StatisticsScreen& data = f->newCareer();
        f->draws.script = {drawForScore(20, 30, 95), kQuietDraw, kQuietDraw};
        press(data.Command1);
        press(f->game.find<MatchReportScreen>()->Command1);
        QCOMPARE(data.Text4->text(), QStringLiteral("1"));
        data.close();  // the close box leaves as "E&xit To Menu" does
        QVERIFY(!f->game.find<StatisticsScreen>());
        QVERIFY(f->shown<MenuScreen>());

        StatisticsScreen& next = f->newCareer();
        QCOMPARE(next.Text4->text(), QString());
        QCOMPARE(next.Text6->text(), QStringLiteral("0"));
        f->draws.script = {drawForScore(10, 30, 95), kQuietDraw, kQuietDraw};
        press(next.Command1);
        QCOMPARE(next.Text4->text(), QStringLiteral("1"));
        QCOMPARE(next.Text6->text(), QStringLiteral("10"));
    }

    // The details and club screens hide by their close boxes, keep what they
    // hold, and the menu comes back.
    void detailsAndClubCloseBoxesGoBackToTheMenu()
    {
        press(f->game.show<MenuScreen>().cmNew);
        DetailsScreen& start = *f->game.find<DetailsScreen>();
        QTest::keyClicks(start.Text1, QStringLiteral("Ann"));
        start.close();
        QVERIFY(f->game.find<DetailsScreen>());
        QVERIFY(!start.isVisible());
        QVERIFY(f->shown<MenuScreen>());

        press(f->game.find<MenuScreen>()->cmNew);
        QCOMPARE(start.Text1->text(), QStringLiteral("Ann"));
        press(start.Command1);
        ClubOfferScreen& club = *f->game.find<ClubOfferScreen>();
        const QString offered = club.Label2->text();
        club.close();
        QVERIFY(!club.isVisible());
        QVERIFY(f->shown<MenuScreen>());
        QVERIFY(!f->shown<StatisticsScreen>());

        press(f->game.find<MenuScreen>()->cmNew);
        press(start.Command1);
        QCOMPARE(club.Label2->text(), offered);
        press(club.Command1);
        QCOMPARE(f->game.find<StatisticsScreen>()->Text3->text(), offered);
    }

    // Hiding keeps a screen's fields; closing discards them, and the next
    // use builds the screen from its design again.
    void hiddenKeepsClosedResets()
    {
        MatchReportScreen& report = f->game.screen<MatchReportScreen>();
        QVERIFY(!report.isVisible());
        report.Label3->setText(QStringLiteral("kept"));
        f->game.show<MatchReportScreen>();
        f->game.hide<MatchReportScreen>();
        QCOMPARE(f->game.show<MatchReportScreen>().Label3->text(), QStringLiteral("kept"));

        QPointer<MatchReportScreen> closed(&report);
        f->game.close<MatchReportScreen>();
        QVERIFY(!f->game.find<MatchReportScreen>());
        QVERIFY(!closed->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
        QCOMPARE(f->game.show<MatchReportScreen>().Label3->text(), QString());
    }

    // The access keys work from the keyboard; the press comes a moment later.
    void accessKeysPressTheirButtons()
    {
        StatisticsScreen& data = f->newCareer();
        QVERIFY(QTest::qWaitForWindowActive(&data));
        QTest::keyClick(&data, Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(f->shown<PracticeScreen>());
        PracticeScreen& practice = *f->game.find<PracticeScreen>();
        QVERIFY(QTest::qWaitForWindowActive(&practice));
        QTest::keyClick(&practice, Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(!f->game.find<PracticeScreen>());
    }

    void aboutScreenStaysOpenWhenNoToolStarts()
    {
        StatisticsScreen& data = f->newCareer();
        press(data.Command4);
        AboutScreen& about = *f->game.find<AboutScreen>();
        press(about.cmdSysInfo);
        QCOMPARE(f->systemInformationCalls, 1);
        QCOMPARE(f->dialogs.titles(), QStringList{"Battenley"});
        QCOMPARE(f->dialogs.boxes[0].prompt,
                 QStringLiteral("System Information Is Unavailable At This Time"));
        QVERIFY(about.isVisible());

        f->systemInformationStarts = true;
        press(about.cmdSysInfo);
        QCOMPARE(f->dialogs.boxes.size(), std::size_t{1});
        about.close();
        QVERIFY(!f->game.find<AboutScreen>());
        QVERIFY(data.isVisible());
    }
};

QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"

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
        return (g.find<frmvideo>() != nullptr) + (g.find<frmTitle>() != nullptr)
            + (g.find<frminfo>() != nullptr) + (g.find<frmmenu>() != nullptr)
            + (g.find<frmstart>() != nullptr) + (g.find<frmClub>() != nullptr)
            + (g.find<frmdata>() != nullptr) + (g.find<frmMtch>() != nullptr)
            + (g.find<frmPrac>() != nullptr) + (g.find<frmBat>() != nullptr)
            + (g.find<frmAbout>() != nullptr);
    }

private slots:
    void startUpRunsSplashTitleIntroductionMenu()
    {
        QSignalSpy shown(&f->game, &Game::screenShown);
        f->game.start();
        QCOMPARE(f->draws.reseeds, 1);
        QVERIFY(f->shown<frmvideo>());
        const frmvideo& splash = *f->game.find<frmvideo>();
        QCOMPARE(splash.Timer1->interval(), frmvideo::kSplashMilliseconds);
        QVERIFY(splash.Timer1->isSingleShot());
        QVERIFY(!f->game.find<frmTitle>());

        QTRY_VERIFY_WITH_TIMEOUT(f->shown<frmTitle>(), 10000);
        QVERIFY(!f->game.find<frmvideo>());
        QTest::qWait(50);
        QCOMPARE(shown.count(), 2);
        QCOMPARE(shown.at(1).at(0).toString(), QStringLiteral("frmTitle"));

        press(f->game.find<frmTitle>()->Command1);
        QVERIFY(!f->game.find<frmTitle>());
        QVERIFY(f->shown<frminfo>());
        press(f->game.find<frminfo>()->Command1);
        QVERIFY(!f->game.find<frminfo>());
        QVERIFY(f->shown<frmmenu>());
        QCOMPARE(screensAlive(), 1);
        QVERIFY(f->dialogs.boxes.empty());
    }

    // "Exit Game" ends the program at once: every screen goes, those left
    // open or hidden included, and nothing is asked.
    void exitGameEndsAtOnce()
    {
        frmdata& data = f->newCareer();
        press(data.Command4);
        press(data.Command5);
        press(data.Command3);
        press(f->game.find<frmmenu>()->cmExit);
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
            window = &f->game.show<frmTitle>();
        else if (screen == 1)
            window = &f->game.show<frminfo>();
        else
            window = &f->game.show<frmmenu>();
        window->close();
        QCOMPARE(f->programEnds, 1);
        QCOMPARE(screensAlive(), 0);
    }

    void newGameLeadsToTheStatisticsAtDefaults()
    {
        f->draws.script = {0.45f};  // club number 2
        frmdata& data = f->newCareer(QStringLiteral("  Ravi K "), QStringLiteral("Pune"),
                                     QStringLiteral("Maharashtra"), QStringLiteral("India"));
        QCOMPARE(f->draws.reseeds, 1);  // the club offer reseeds before it draws
        QVERIFY(data.isVisible());
        QVERIFY(!f->shown<frmstart>());
        QVERIFY(!f->shown<frmClub>());
        QVERIFY(!f->game.find<frmmenu>());
        QCOMPARE(shownFields(data),
                 (QStringList{"  Ravi K ", "", "Azad Maiden Sports Assoiciation", "", "", "0", "30",
                              "1500", "0", "", "0", "0", "0", "0", "0", "100"}));
        QCOMPARE(data.windowTitle(), QStringLiteral("Level : Club"));
        QCOMPARE(data.focusWidget(), data.Command1);
        QCOMPARE(f->game.find<frmClub>()->Label3->text(), QStringLiteral("Salary : Rs 1500"));
    }

    void emptyDetailsAreAccepted()
    {
        frmdata& data = f->newCareer(QString(), QString(), QString(), QString());
        QCOMPARE(data.Text1->text(), QString());
        QVERIFY(data.isVisible());
    }

    // The club is drawn once per run; the details stay typed.
    void secondCareerKeepsDetailsAndClub()
    {
        frmdata& first = f->newCareer();
        const QString club = first.Text3->text();
        QVERIFY(!club.isEmpty());
        first.change([](CareerRecord& r) { r.balance = "777"; });
        press(first.Command3);
        QVERIFY(!f->game.find<frmdata>());
        QVERIFY(f->shown<frmmenu>());

        press(f->game.find<frmmenu>()->cmNew);
        QVERIFY(!f->game.find<frminfo>());
        const frmstart& start = *f->game.find<frmstart>();
        QVERIFY(start.isVisible());
        QCOMPARE(start.Text1->text(), QStringLiteral("Ann"));
        QCOMPARE(start.Text4->text(), QStringLiteral("Leeds"));
        QCOMPARE(start.Text3->text(), QStringLiteral("Yorkshire"));
        QCOMPARE(start.Text5->text(), QStringLiteral("England"));
        const int reseeds = f->draws.reseeds;
        press(start.Command1);
        QCOMPARE(f->draws.reseeds, reseeds);  // no second draw
        press(f->game.find<frmClub>()->Command1);
        frmdata& second = *f->game.find<frmdata>();
        QCOMPARE(second.Text3->text(), club);
        QCOMPARE(second.Text9->text(), QStringLiteral("0"));
        QCOMPARE(second.Text7->text(), QStringLiteral("30"));
        QCOMPARE(second.Text8->text(), QStringLiteral("1500"));
        QCOMPARE(second.windowTitle(), QStringLiteral("Level : Club"));
    }

    // A match after "E&xit To Menu" and "New Game" counts from the start.
    void exitToMenuThenNewGameStartsAtDefaults()
    {
        frmdata& data = f->newCareer();
        f->draws.script = {drawForScore(20, 30, 95), kQuietDraw, kQuietDraw};
        press(data.Command1);
        press(f->game.find<frmMtch>()->Command1);
        QCOMPARE(data.Text4->text(), QStringLiteral("1"));
        data.close();  // the close box leaves as "E&xit To Menu" does
        QVERIFY(!f->game.find<frmdata>());
        QVERIFY(f->shown<frmmenu>());

        frmdata& next = f->newCareer();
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
        press(f->game.show<frmmenu>().cmNew);
        frmstart& start = *f->game.find<frmstart>();
        QTest::keyClicks(start.Text1, QStringLiteral("Ann"));
        start.close();
        QVERIFY(f->game.find<frmstart>());
        QVERIFY(!start.isVisible());
        QVERIFY(f->shown<frmmenu>());

        press(f->game.find<frmmenu>()->cmNew);
        QCOMPARE(start.Text1->text(), QStringLiteral("Ann"));
        press(start.Command1);
        frmClub& club = *f->game.find<frmClub>();
        const QString offered = club.Label2->text();
        club.close();
        QVERIFY(!club.isVisible());
        QVERIFY(f->shown<frmmenu>());
        QVERIFY(!f->shown<frmdata>());

        press(f->game.find<frmmenu>()->cmNew);
        press(start.Command1);
        QCOMPARE(club.Label2->text(), offered);
        press(club.Command1);
        QCOMPARE(f->game.find<frmdata>()->Text3->text(), offered);
    }

    // Hiding keeps a screen's fields; closing discards them, and the next
    // use builds the screen from its design again.
    void hiddenKeepsClosedResets()
    {
        frmMtch& report = f->game.screen<frmMtch>();
        QVERIFY(!report.isVisible());
        report.Label3->setText(QStringLiteral("kept"));
        f->game.show<frmMtch>();
        f->game.hide<frmMtch>();
        QCOMPARE(f->game.show<frmMtch>().Label3->text(), QStringLiteral("kept"));

        QPointer<frmMtch> closed(&report);
        f->game.close<frmMtch>();
        QVERIFY(!f->game.find<frmMtch>());
        QVERIFY(!closed->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
        QCOMPARE(f->game.show<frmMtch>().Label3->text(), QString());
    }

    // The access keys work from the keyboard; the press comes a moment later.
    void accessKeysPressTheirButtons()
    {
        frmdata& data = f->newCareer();
        QVERIFY(QTest::qWaitForWindowActive(&data));
        QTest::keyClick(&data, Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(f->shown<frmPrac>());
        frmPrac& practice = *f->game.find<frmPrac>();
        QVERIFY(QTest::qWaitForWindowActive(&practice));
        QTest::keyClick(&practice, Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(!f->game.find<frmPrac>());
    }

    void aboutScreenStaysOpenWhenNoToolStarts()
    {
        frmdata& data = f->newCareer();
        press(data.Command4);
        frmAbout& about = *f->game.find<frmAbout>();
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
        QVERIFY(!f->game.find<frmAbout>());
        QVERIFY(data.isVisible());
    }
};

QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"

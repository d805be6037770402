// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the menu, a new career and the screen rules: shown, hidden and
// closed screens, close boxes and the end of the program.
#include <QSignalSpy>
#include <QtTest>

#include <type_traits>

#include "career/club.h"
#include "support/screen_test.h"
#include "ui/look/pictures.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;

// Builds on ScreenTest's fixture f: the game, its draws and boxes, and counters for program ends
// and system-information calls.
class NavigationTest : public ScreenTest {
    Q_OBJECT

    // Every screen that exists, shown or hidden.
    int screensAlive() const
    {
        int alive = 0;
        // forEach calls the generic lambda once per screen type with a type_identity tag; each
        // bool from find adds 0 or 1.
        Screens::forEach(
            [&]<class S>(std::type_identity<S>) { alive += f->game.find<S>() != nullptr; });
        return alive;
    }

private slots:
    // The splash goes up with its timer running and the icon's 32-pixel size
    // alone; once drawn it says so, once, and takes the icon at every size.
    void splashTakesItsFullIconOnceDrawn()
    {
        // The spy is made before start so no emission of splashOnScreen is missed.
        QSignalSpy drawn(&f->game, &Game::splashOnScreen);
        f->game.start();
        SplashScreen* splash = f->game.find<SplashScreen>();
        QVERIFY(splash && splash->isVisible());
        QTimer& timer = *splash_design::splashTimer.in(*splash);
        QVERIFY(timer.isActive());
        // Before drawing, the splash icon has only the 32-pixel size.
        QCOMPARE(splash->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        QCOMPARE(drawn.count(), 0);
        // QTRY_COMPARE spins the event loop until the count reaches 1 or times out.
        QTRY_COMPARE(drawn.count(), 1);
        QVERIFY(splash->windowIcon().availableSizes().contains(QSize(256, 256)));
        // The drawn splash's 32-pixel image must match the one windowIcon() gives.
        QCOMPARE(splash->windowIcon().pixmap(32, 32).toImage(),
                 windowIcon().pixmap(32, 32).toImage());
        // The timer still runs after the signal, so the signal does not wait on the timer.
        QVERIFY(timer.isActive());
        timer.stop();
        // With the timer stopped the splash stays up; the wait gives any repeat signal the chance
        // to show.
        QTest::qWait(20);
        QCOMPARE(drawn.count(), 1);
    }

    void startUpRunsSplashTitleIntroductionMenu()
    {
        QSignalSpy shown(&f->game, &Game::screenShown);
        f->game.start();
        // Start-up reseeds the draws once.
        QCOMPARE(f->draws.reseeds(), 1);
        QVERIFY(f->shown<SplashScreen>());
        const SplashScreen& splash = *f->game.find<SplashScreen>();
        const QTimer& timer = *splash_design::splashTimer.in(splash);
        QCOMPARE(timer.interval(), SplashScreen::kSplashMilliseconds);
        QVERIFY(timer.isSingleShot());
        QVERIFY(!f->game.find<TitleScreen>());

        // Waits up to 10000 ms for the title, the time the splash timer has to fire within.
        QTRY_VERIFY_WITH_TIMEOUT(f->shown<TitleScreen>(), 10000);
        QVERIFY(!f->game.find<SplashScreen>());
        // A short wait lets any further screenShown arrive before counting.
        QTest::qWait(50);
        // Splash and title; the second emission carries the title design's window name.
        QCOMPARE(shown.count(), 2);
        QCOMPARE(shown.at(1).at(0).toString(), QString::fromLatin1(title_design::window.name));

        press(title_design::proceed.in(*f->game.find<TitleScreen>()));
        QVERIFY(!f->game.find<TitleScreen>());
        QVERIFY(f->shown<IntroductionScreen>());
        press(introduction_design::proceed.in(*f->game.find<IntroductionScreen>()));
        QVERIFY(!f->game.find<IntroductionScreen>());
        QVERIFY(f->shown<MenuScreen>());
        // Only the menu is left alive after passing through the start-up screens.
        QCOMPARE(screensAlive(), 1);
        QVERIFY(f->dialogs.boxes.empty());
    }

    // "Exit Game" ends the program at once: every screen goes, those left
    // open or hidden included, and nothing is asked.
    void exitGameEndsAtOnce()
    {
        StatisticsScreen& statistics = f->newCareer();
        // About and the bat store are left open, and the statistics are gone, so Exit Game has
        // screens to end besides the menu.
        press(statistics_design::aboutTheGame.in(statistics));
        press(statistics_design::buyNewBat.in(statistics));
        press(statistics_design::exitToMenu.in(statistics));
        press(menu_design::exitGame.in(*f->game.find<MenuScreen>()));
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
        // show builds the screen if it does not exist and returns it shown.
        Screen* window = nullptr;
        if (screen == 0)
            window = &f->game.show<TitleScreen>();
        else if (screen == 1)
            window = &f->game.show<IntroductionScreen>();
        else
            window = &f->game.show<MenuScreen>();
        // Closing any of these three windows ends the program once and leaves no screen.
        window->close();
        QCOMPARE(f->programEnds, 1);
        QCOMPARE(screensAlive(), 0);
    }

    void newGameLeadsToTheStatisticsAtDefaults()
    {
        f->draws.script = {0.45f};  // club number 2
        StatisticsScreen& statistics =
            f->newCareer(QStringLiteral("  Ravi K "), QStringLiteral("Pune"),
                         QStringLiteral("Maharashtra"), QStringLiteral("India"));
        QCOMPARE(f->draws.reseeds(), 1);  // the club offer reseeds before it draws
        QVERIFY(statistics.isVisible());
        QVERIFY(!f->shown<DetailsScreen>());
        QVERIFY(!f->shown<ClubOfferScreen>());
        QVERIFY(!f->game.find<MenuScreen>());
        // A new career shows blanks, not zeros, in fields 2, 4, 5 and 10; field 3 holds the drawn
        // club.
        QCOMPARE(shownFields(statistics),
                 (QStringList{"  Ravi K ", "", "Azad Maiden Sports Assoiciation", "", "", "0", "30",
                              "1500", "0", "", "0", "0", "0", "0", "0", "100"}));
        QCOMPARE(statistics.windowTitle(), QStringLiteral("Level : Club"));
        // Focus starts on the play button.
        QCOMPARE(statistics.focusWidget(), statistics_design::playNextMatch.in(statistics));
        // The club offer still exists, hidden, with its salary label intact.
        QCOMPARE(club_offer_design::salaryLabel.in(*f->game.find<ClubOfferScreen>())->text(),
                 QStringLiteral("Salary : Rs 1500"));
    }

    void emptyDetailsAreAccepted()
    {
        StatisticsScreen& statistics = f->newCareer(QString(), QString(), QString(), QString());
        QCOMPARE(statistics_design::nameBox.in(statistics)->text(), QString());
        QVERIFY(statistics.isVisible());
    }

    // The club is drawn once per run; the details stay typed.
    void secondCareerKeepsDetailsAndClub()
    {
        // newCareer's default details are Ann, Leeds, Yorkshire and England, as the details form
        // shows later.
        StatisticsScreen& first = f->newCareer();
        const QString club = statistics_design::teamBox.in(first)->text();
        QVERIFY(!club.isEmpty());
        // A balance the second career must not inherit; it reads 0 there.
        f->game.career()->change([](CareerRecord& r) { r.balance = "777"; });
        press(statistics_design::exitToMenu.in(first));
        QVERIFY(!f->game.find<StatisticsScreen>());
        QVERIFY(f->shown<MenuScreen>());

        press(menu_design::newGame.in(*f->game.find<MenuScreen>()));
        // A second New Game skips the introduction and opens the details form directly.
        QVERIFY(!f->game.find<IntroductionScreen>());
        const DetailsScreen& start = *f->game.find<DetailsScreen>();
        QVERIFY(start.isVisible());
        QCOMPARE(details_design::nameBox.in(start)->text(), QStringLiteral("Ann"));
        QCOMPARE(details_design::cityBox.in(start)->text(), QStringLiteral("Leeds"));
        QCOMPARE(details_design::stateBox.in(start)->text(), QStringLiteral("Yorkshire"));
        QCOMPARE(details_design::countryBox.in(start)->text(), QStringLiteral("England"));
        // The reseed count taken before confirming stays equal afterwards, so the club is not
        // drawn again.
        const int reseeds = f->draws.reseeds();
        press(details_design::confirmDetails.in(start));
        QCOMPARE(f->draws.reseeds(), reseeds);  // no second draw
        press(club_offer_design::acceptClub.in(*f->game.find<ClubOfferScreen>()));
        StatisticsScreen& second = *f->game.find<StatisticsScreen>();
        QCOMPARE(statistics_design::teamBox.in(second)->text(), club);
        QCOMPARE(statistics_design::balanceBox.in(second)->text(), QStringLiteral("0"));
        QCOMPARE(statistics_design::skillBox.in(second)->text(), QStringLiteral("30"));
        QCOMPARE(statistics_design::salaryBox.in(second)->text(), QStringLiteral("1500"));
        QCOMPARE(second.windowTitle(), QStringLiteral("Level : Club"));
    }

    // What was typed last stays, but the form starts in the Name box with
    // its text selected, wherever the caret was left: typing a new name
    // replaces the old one and nothing else.
    void newGameStartsInTheNameBoxWithTheLastNameSelected()
    {
        // The menu is shown directly, skipping start-up.
        press(menu_design::newGame.in(f->game.show<MenuScreen>()));
        DetailsScreen& details = *f->game.find<DetailsScreen>();
        // Keys go to whatever has focus, the name box on first opening.
        QTest::keyClicks(details.focusWidget(), QStringLiteral("Kabir Singh"));
        details_design::countryBox.in(details)->setText(QStringLiteral("India"));
        // Focus is moved away before closing to prove it is reset on the next opening.
        details_design::cityBox.in(details)->setFocus();
        details.close();  // back to the menu, the form kept
        QVERIFY(f->shown<MenuScreen>());

        press(menu_design::newGame.in(*f->game.find<MenuScreen>()));
        // Focus is back in the name box with its text selected, so typing replaces "Kabir Singh"
        // while the country stays India.
        QCOMPARE(details.focusWidget(), details_design::nameBox.in(details));
        QTest::keyClicks(details.focusWidget(), QStringLiteral("Meera Iyer"));
        QCOMPARE(details.details(), (HomeDetails{"Meera Iyer", "", "", "India"}));
    }

    // A match after "E&xit To Menu" and "New Game" counts from the start.
    void exitToMenuThenNewGameStartsAtDefaults()
    {
        StatisticsScreen& statistics = f->newCareer();
        f->draws.script = {drawForScore(20, 30, 95), kQuietDraw, kQuietDraw};
        press(statistics_design::playNextMatch.in(statistics));
        press(match_report_design::backToStatistics.in(*f->game.find<MatchReportScreen>()));
        QCOMPARE(statistics_design::matchesBox.in(statistics)->text(), QStringLiteral("1"));
        statistics.close();  // the close box leaves as "E&xit To Menu" does
        QVERIFY(!f->game.find<StatisticsScreen>());
        QVERIFY(f->shown<MenuScreen>());

        StatisticsScreen& next = f->newCareer();
        // Blank as in any new career, not the 1 the old one showed.
        QCOMPARE(statistics_design::matchesBox.in(next)->text(), QString());
        QCOMPARE(statistics_design::totalScoreBox.in(next)->text(), QStringLiteral("0"));
        f->draws.script = {drawForScore(10, 30, 95), kQuietDraw, kQuietDraw};
        press(statistics_design::playNextMatch.in(next));
        QCOMPARE(statistics_design::matchesBox.in(next)->text(), QStringLiteral("1"));
        // A total of 10 shows the first career's 20 is not carried over.
        QCOMPARE(statistics_design::totalScoreBox.in(next)->text(), QStringLiteral("10"));
    }

    // The details and club screens hide by their close boxes, keep what they
    // hold, and the menu comes back.
    void detailsAndClubCloseBoxesGoBackToTheMenu()
    {
        press(menu_design::newGame.in(f->game.show<MenuScreen>()));
        DetailsScreen& start = *f->game.find<DetailsScreen>();
        QTest::keyClicks(details_design::nameBox.in(start), QStringLiteral("Ann"));
        // The close box hides the form; find still returns it.
        start.close();
        QVERIFY(f->game.find<DetailsScreen>());
        QVERIFY(!start.isVisible());
        QVERIFY(f->shown<MenuScreen>());

        press(menu_design::newGame.in(*f->game.find<MenuScreen>()));
        QCOMPARE(details_design::nameBox.in(start)->text(), QStringLiteral("Ann"));
        press(details_design::confirmDetails.in(start));
        ClubOfferScreen& club = *f->game.find<ClubOfferScreen>();
        // The offered club is remembered to show reopening neither redraws nor clears it.
        const QString offered = club_offer_design::clubLabel.in(club)->text();
        club.close();
        QVERIFY(!club.isVisible());
        QVERIFY(f->shown<MenuScreen>());
        QVERIFY(!f->shown<StatisticsScreen>());

        press(menu_design::newGame.in(*f->game.find<MenuScreen>()));
        press(details_design::confirmDetails.in(start));
        QCOMPARE(club_offer_design::clubLabel.in(club)->text(), offered);
        press(club_offer_design::acceptClub.in(club));
        // Accepting after the round trip signs the same club that was first offered.
        QCOMPARE(statistics_design::teamBox.in(*f->game.find<StatisticsScreen>())->text(), offered);
    }

    // Hiding keeps a screen's fields; closing discards them, and the next
    // use builds the screen from its design again.
    void hiddenKeepsClosedResets()
    {
        // screen builds the report without showing it.
        MatchReportScreen& report = f->game.screen<MatchReportScreen>();
        QVERIFY(!report.isVisible());
        report.showMessageLine("kept");
        f->game.show<MatchReportScreen>();
        f->game.hide<MatchReportScreen>();
        // Shown, hidden and shown again, the report still holds the message set while hidden.
        QCOMPARE(match_report_design::messageLabel.in(f->game.show<MatchReportScreen>())->text(),
                 QStringLiteral("kept"));

        // A QPointer turns null once the widget is deleted.
        QPointer<MatchReportScreen> closed(&report);
        f->game.close<MatchReportScreen>();
        QVERIFY(!f->game.find<MatchReportScreen>());
        // After close the object still exists, only invisible: deletion is queued.
        QVERIFY(!closed->isVisible());
        // Delivering deferred deletes destroys it, which the null pointer confirms.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
        // show then builds the report from its design again, with an empty message.
        QCOMPARE(match_report_design::messageLabel.in(f->game.show<MatchReportScreen>())->text(),
                 QString());
    }

    // The access keys work from the keyboard; the press comes a moment later.
    void accessKeysPressTheirButtons()
    {
        StatisticsScreen& statistics = f->newCareer();
        // Key events need the window active, so the check waits for it first.
        QVERIFY(QTest::qWaitForWindowActive(&statistics));
        // Alt+R must open the practice screen; QTRY covers the delayed press.
        QTest::keyClick(&statistics, Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(f->shown<PracticeScreen>());
        PracticeScreen& practice = *f->game.find<PracticeScreen>();
        QVERIFY(QTest::qWaitForWindowActive(&practice));
        // Alt+X on practice closes it; find returning null shows it was closed, not hidden.
        QTest::keyClick(&practice, Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(!f->game.find<PracticeScreen>());
    }

    // While the tool cannot start, each press brings a box and About stays open.
    void aboutScreenStaysOpenWhenNoToolStarts()
    {
        StatisticsScreen& statistics = f->newCareer();
        press(statistics_design::aboutTheGame.in(statistics));
        AboutScreen& about = *f->game.find<AboutScreen>();
        press(about_design::systemInformation.in(about));
        // The fixture counts calls; by default the tool does not start.
        QCOMPARE(f->systemInformationCalls, 1);
        QCOMPARE(f->dialogs.titles(), QStringList{"Battenley"});
        QCOMPARE(f->dialogs.boxes[0].prompt,
                 QStringLiteral("System Information Is Unavailable At This Time"));
        QVERIFY(about.isVisible());

        f->systemInformationStarts = true;
        press(about_design::systemInformation.in(about));
        // Once the tool starts, a press adds no box; the count stays at one.
        QCOMPARE(f->dialogs.boxes.size(), std::size_t{1});
        about.close();
        // Closing About removes it and the statistics behind it stay visible.
        QVERIFY(!f->game.find<AboutScreen>());
        QVERIFY(statistics.isVisible());
    }
};

// QTEST_MAIN creates the application object the screens need; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"

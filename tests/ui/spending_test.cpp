// SPDX-License-Identifier: GPL-3.0-or-later
// Practice and the bat store: what the balance enables when they open, what
// a purchase does, balances that changed while they stood open, and the
// career they charge when theirs has ended.
#include <QtTest>

#include "career/spending.h"
#include "support/screen_test.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;

// Each slot builds a career with careerWithBalance, opens practice or the bat store by pressing
// the statistics screen's own buttons, and then checks three things: which controls are enabled,
// which dialog boxes were recorded, and the texts in the statistics screen's boxes. The helpers
// below are shared by the slots and keep that order of steps.
class SpendingTest : public ScreenTest {
    Q_OBJECT

    StatisticsScreen& careerWithBalance(const char* balance)
    {
        // The lambda captures `balance` by reference. That holds because qPrintable's temporary
        // lives until the end of the caller's full expression, which covers this whole call. Any
        // text is accepted, so "lots" reaches the record as it stands.
        StatisticsScreen& statistics = f->newCareer();
        f->game.career()->change([&](CareerRecord& r) { r.balance = balance; });
        return statistics;
    }

    PracticeScreen& openPractice(StatisticsScreen& statistics)
    {
        // Practice is reached the way a player reaches it, by pressing the button, and is then
        // looked up. balanceThatIsNoNumberIsReported presses the button itself instead of calling
        // this, because there practice does not open.
        press(statistics_design::openPractice.in(statistics));
        return *f->game.find<PracticeScreen>();
    }

    // Practice (its first option taken by the focus) or the bat store,
    // opened from the statistics screen.
    Screen& openSpending(StatisticsScreen& statistics, bool practice)
    {
        // Practice goes through openPractice, so the focus has already selected its first option
        // when the balance allows it.
        if (practice)
            return openPractice(statistics);
        press(statistics_design::buyNewBat.in(statistics));
        return *f->game.find<BatStoreScreen>();
    }

    // Practice's "&O K" or the store's "&Buy".
    static QAbstractButton* purchase(const Screen& screen, bool practice)
    {
        // The cast gives both arms of the conditional one pointer type, QAbstractButton*, so the
        // two different button types can be returned from one expression.
        return practice ? static_cast<QAbstractButton*>(practice_design::takePractice.in(screen))
                        : bat_store_design::buy.in(screen);
    }

    bool spendingScreenExists(bool practice) const
    {
        // This is checked after a purchase: find returning null shows the screen was closed and
        // destroyed, not just hidden.
        return practice ? f->game.find<PracticeScreen>() != nullptr
                        : f->game.find<BatStoreScreen>() != nullptr;
    }

private slots:
    // The rows sit on the price edges. 9999 is one short of nets at 10000. 25000 covers physical
    // at 20000 but not medical at 40000. 40000 covers all three.
    void practiceOptionsFollowTheBalanceAtOpening_data()
    {
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QList<bool>>("enabled");  // Nets, medical, physical
        QTest::newRow("9999") << "9999" << QList<bool>{false, false, false};
        QTest::newRow("10000") << "10000" << QList<bool>{true, false, false};
        QTest::newRow("25000") << "25000" << QList<bool>{true, false, true};
        QTest::newRow("40000") << "40000" << QList<bool>{true, true, true};
    }

    void practiceOptionsFollowTheBalanceAtOpening()
    {
        QFETCH(QString, balance);
        QFETCH(QList<bool>, enabled);
        // The balance is read only while the career is built. The options are fixed by the balance
        // at that moment.
        StatisticsScreen& statistics = careerWithBalance(qPrintable(balance));
        PracticeScreen& practice = openPractice(statistics);
        // Practice opens beside the statistics screen; it does not replace it.
        QVERIFY(statistics.isVisible());
        QList<QRadioButton*> options;
        // The options are listed in table order, so index i matches kPracticeOptions[i] and the
        // row's enabled[i].
        for (const Control<QRadioButton>& option : practice_design::options)
            options << option.in(practice);
        for (int i = 0; i < options.size(); ++i) {
            QCOMPARE(options[i]->isEnabled(), enabled[i]);
            QCOMPARE(options[i]->text(),
                     toQString(kPracticeOptions[static_cast<std::size_t>(i)].caption));
        }
        // Nets takes the focus whenever it can, and with it the selection.
        QCOMPARE(practice_design::netsOption.in(practice)->isChecked(), enabled[0]);
        // Medical and physical are never preselected, even when they are affordable. Only nets
        // takes the selection at opening.
        QVERIFY(!practice_design::medicalOption.in(practice)->isChecked()
                && !practice_design::exerciseOption.in(practice)->isChecked());
        // When nets is disabled, the focus falls on the OK button instead.
        QCOMPARE(practice.focusWidget(),
                 enabled[0] ? static_cast<QWidget*>(practice_design::netsOption.in(practice))
                            : practice_design::takePractice.in(practice));
        // In the "9999" row every option is disabled. OK with nothing selected must show no box
        // and keep the screen open. Exit then destroys it with the balance untouched.
        if (!enabled[0]) {
            press(practice_design::takePractice.in(practice));  // nothing selected: nothing happens
            QVERIFY(practice.isVisible());
            QVERIFY(f->dialogs.boxes.empty());
            press(practice_design::exitPractice.in(practice));
            QVERIFY(!f->game.find<PracticeScreen>());
            QCOMPARE(statistics_design::balanceBox.in(statistics)->text(), balance);
        }
    }

    // Each option says what it costs and adds, and how far the balance is short.
    void practiceOptionsSayWhatTheyGive_data()
    {
        // Each tooltip gives the cost per point, the cost divided by the skill and rounded:
        // 10000/2 = 5000, 20000/5 = 4000, and 40000/15 = 2666.67, shown as 2667. The shortfall is
        // price minus balance: 10000 − 9999 = 1, and 40000 − 9999 = 30001.
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QStringList>("says");  // Nets, medical, physical
        QTest::newRow("9999")
            << "9999"
            << QStringList{"Costs Rs. 10000 and adds 2 to your skill (Rs. 5000 a point). "
                           "Your balance, Rs. 9999, is Rs. 1 short.",
                           "Costs Rs. 40000 and adds 15 to your skill (Rs. 2667 a point). "
                           "Your balance, Rs. 9999, is Rs. 30001 short.",
                           "Costs Rs. 20000 and adds 5 to your skill (Rs. 4000 a point). "
                           "Your balance, Rs. 9999, is Rs. 10001 short."};
        // At 25000 only medical is out of reach, so only its tooltip has the shortfall sentence.
        QTest::newRow("25000")
            << "25000"
            << QStringList{"Costs Rs. 10000 and adds 2 to your skill (Rs. 5000 a point).",
                           "Costs Rs. 40000 and adds 15 to your skill (Rs. 2667 a point). "
                           "Your balance, Rs. 25000, is Rs. 15000 short.",
                           "Costs Rs. 20000 and adds 5 to your skill (Rs. 4000 a point)."};
        // A negative balance adds to the shortfall: 10000 − (−500) = 10500.
        QTest::newRow("in debt")
            << "-500"
            << QStringList{"Costs Rs. 10000 and adds 2 to your skill (Rs. 5000 a point). "
                           "Your balance, Rs. -500, is Rs. 10500 short.",
                           "Costs Rs. 40000 and adds 15 to your skill (Rs. 2667 a point). "
                           "Your balance, Rs. -500, is Rs. 40500 short.",
                           "Costs Rs. 20000 and adds 5 to your skill (Rs. 4000 a point). "
                           "Your balance, Rs. -500, is Rs. 20500 short."};
    }

    void practiceOptionsSayWhatTheyGive()
    {
        QFETCH(QString, balance);
        QFETCH(QStringList, says);
        PracticeScreen& practice = openPractice(careerWithBalance(qPrintable(balance)));
        for (std::size_t i = 0; i < practice_design::options.size(); ++i) {
            const QRadioButton* option = practice_design::options[i].in(practice);
            QCOMPARE(option->toolTip(), says[static_cast<qsizetype>(i)]);
            // The accessible description repeats the tooltip, so a screen reader hears the same
            // text.
            QCOMPARE(option->accessibleDescription(), option->toolTip());
        }
    }

    // The box comes first, over the old values; then skill and balance.
    void practiceChargesAfterItsBox_data()
    {
        // A new career's skill is 30, as behindTheBox expects. So the skill ends at 30+2 = 32,
        // 30+15 = 45 or 30+5 = 35. The balance ends at 10000−10000 = 0, 52000−40000 = 12000 or
        // 20000−20000 = 0. Messages are compared word for word.
        QTest::addColumn<QString>("balance");
        QTest::addColumn<int>("option");  // in the practice table's order
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("skill");
        QTest::addColumn<QString>("balanceAfter");
        QTest::newRow("nets") << "10000" << 0 << "Nets Have Helped You Increase Your Skills By 2"
                              << "32"
                              << "0";
        QTest::newRow("medical")
            << "52000" << 1 << "Medical Enhancements Have Helped You Increase Your Skills By 15"
            << "45"
            << "12000";
        QTest::newRow("physical") << "20000" << 2
                                  << "Pysical Exercise Have Helped You Increase Your Skills By 5"
                                  << "35"
                                  << "0";
    }

    void practiceChargesAfterItsBox()
    {
        QFETCH(QString, balance);
        QFETCH(int, option);
        QFETCH(QString, message);
        QFETCH(QString, skill);
        QFETCH(QString, balanceAfter);
        StatisticsScreen& statistics = careerWithBalance(qPrintable(balance));
        PracticeScreen& practice = openPractice(statistics);
        // Pressing the radio button selects that option, whatever the focus had selected.
        press(practice_design::options[static_cast<std::size_t>(option)].in(practice));
        QStringList behindTheBox;
        // The callback runs while the box is up and records the statistics boxes at that moment.
        // Old values there prove the charge comes after the box.
        f->dialogs.onBox = [&](const ShownBox&) {
            behindTheBox = {statistics_design::skillBox.in(statistics)->text(),
                            statistics_design::balanceBox.in(statistics)->text()};
        };
        press(practice_design::takePractice.in(practice));

        // Exactly one box, with the title "Information" and no icon.
        QCOMPARE(f->dialogs.boxes.size(), std::size_t{1});
        QCOMPARE(f->dialogs.boxes[0].prompt, message);
        QCOMPARE(f->dialogs.boxes[0].title, QStringLiteral("Information"));
        QCOMPARE(f->dialogs.boxes[0].icon, Icon::None);
        QCOMPARE(behindTheBox, (QStringList{"30", balance}));
        QCOMPARE(statistics_design::skillBox.in(statistics)->text(), skill);
        QCOMPARE(statistics_design::balanceBox.in(statistics)->text(), balanceAfter);
        // After charging, practice is destroyed, not just hidden.
        QVERIFY(!f->game.find<PracticeScreen>());
    }

    // Money spent elsewhere while practice stands open is not looked at
    // again: the practice is charged in full.
    void practiceOpenWhileMoneyGoesChargesInFull()
    {
        // Worked numbers: 12000 enables nets. The bat takes 4000, leaving 8000. Practice still
        // charges its full 10000, giving −2000, and skill goes 30 → 32.
        StatisticsScreen& statistics = careerWithBalance("12000");
        PracticeScreen& practice = openPractice(statistics);
        press(statistics_design::buyNewBat.in(statistics));
        press(bat_store_design::buy.in(*f->game.find<BatStoreScreen>()));
        QCOMPARE(statistics_design::balanceBox.in(statistics)->text(), QStringLiteral("8000"));

        // A second press brings up the same instance; the options keep the state they had at
        // opening.
        press(statistics_design::openPractice.in(statistics));  // only brings the open screen up
        QCOMPARE(f->game.find<PracticeScreen>(), &practice);
        QVERIFY(practice_design::netsOption.in(practice)->isEnabled());
        press(practice_design::takePractice.in(practice));
        QCOMPARE(statistics_design::balanceBox.in(statistics)->text(), QStringLiteral("-2000"));
        QCOMPARE(statistics_design::skillBox.in(statistics)->text(), QStringLiteral("32"));

        // Opened again, the options follow the balance of now.
        PracticeScreen& again = openPractice(statistics);
        // Reopened at −2000, which is below 10000, so nets is disabled.
        QVERIFY(!practice_design::netsOption.in(again)->isEnabled());
    }

    void batStoreSellsForFourThousand_data()
    {
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("canBuy");
        // The edge of the 4000 price: one short, then exactly enough.
        QTest::newRow("3999") << "3999" << false;
        QTest::newRow("4000") << "4000" << true;
    }

    void batStoreSellsForFourThousand()
    {
        QFETCH(QString, balance);
        QFETCH(bool, canBuy);
        StatisticsScreen& statistics = careerWithBalance(qPrintable(balance));
        press(statistics_design::buyNewBat.in(statistics));
        BatStoreScreen& store = *f->game.find<BatStoreScreen>();
        QCOMPARE(bat_store_design::buy.in(store)->isEnabled(), canBuy);
        // In both rows the focus starts on the exit button, never on Buy.
        QCOMPARE(store.focusWidget(), bat_store_design::exitStore.in(store));
        if (canBuy) {
            press(bat_store_design::buy.in(store));
            // 4000 − 4000 = 0, and the bat goes to 100.
            QCOMPARE(statistics_design::balanceBox.in(statistics)->text(), QStringLiteral("0"));
            QCOMPARE(statistics_design::batPercentageBox.in(statistics)->text(),
                     QStringLiteral("100"));
        } else {
            press(bat_store_design::exitStore.in(store));
            QCOMPARE(statistics_design::balanceBox.in(statistics)->text(), balance);
        }
        QVERIFY(!f->game.find<BatStoreScreen>());
        // Buying a bat shows no box, unlike practice.
        QVERIFY(f->dialogs.boxes.empty());
    }

    // A store opened short of money stays so while it is open, even when a
    // match's salary passes the price; closed and opened again it sells.
    void batStoreKeepsItsOpeningState()
    {
        // The balance is 3000, short of the 4000 price when the store opens.
        StatisticsScreen& statistics = careerWithBalance("3000");
        press(statistics_design::buyNewBat.in(statistics));
        BatStoreScreen& store = *f->game.find<BatStoreScreen>();
        f->draws.script = {drawForScore(20, 30, 95), kQuietDraw, kQuietDraw};
        // The scripted draws give a match whose pay lifts the balance to 4500, past the price.
        press(statistics_design::playNextMatch.in(statistics));
        press(match_report_design::backToStatistics.in(*f->game.find<MatchReportScreen>()));
        QCOMPARE(statistics_design::balanceBox.in(statistics)->text(), QStringLiteral("4500"));
        press(statistics_design::buyNewBat.in(statistics));
        // The same store object comes up and Buy stays disabled, because it was decided when the
        // store opened.
        QCOMPARE(f->game.find<BatStoreScreen>(), &store);
        QVERIFY(!bat_store_design::buy.in(store)->isEnabled());
        press(bat_store_design::exitStore.in(store));
        // A fresh store, opened at 4500, enables Buy.
        press(statistics_design::buyNewBat.in(statistics));
        QVERIFY(bat_store_design::buy.in(*f->game.find<BatStoreScreen>())->isEnabled());
    }

    // The game-over path only hides the store; shown again in the next
    // career it keeps the state it was created with.
    void storeHiddenByGameOverKeepsItsState()
    {
        // A balance of 0 with the bat at 5, plus quiet draws, ends the career with a "Game Over"
        // box.
        StatisticsScreen& statistics = careerWithBalance("0");
        f->game.career()->change([](CareerRecord& r) { r.batPercentage = "5"; });
        f->draws.script = {kQuietDraw, kQuietDraw};
        press(statistics_design::playNextMatch.in(statistics));
        QCOMPARE(f->dialogs.boxes.back().title, QStringLiteral("Game Over"));
        // The store exists after the game-over path but is not visible.
        BatStoreScreen* hidden = f->game.find<BatStoreScreen>();
        QVERIFY(hidden && !hidden->isVisible());

        // At 50000 a fresh store would sell. The hidden one is reused, so Buy stays disabled.
        StatisticsScreen& next = careerWithBalance("50000");
        press(statistics_design::buyNewBat.in(next));
        QCOMPARE(f->game.find<BatStoreScreen>(), hidden);
        QVERIFY(!bat_store_design::buy.in(*hidden)->isEnabled());
    }

    // A screen left open when its career ended sells to the career in play,
    // which pays as usual: the store is the store. Its choices stay those
    // the first career's balance allowed.
    void purchaseLeftOpenByAnEndedCareerServesTheCareerInPlay_data()
    {
        // The after-figures imply the next career starts at balance 0: 0 − 4000 = −4000 for the
        // bat and 0 − 10000 = −10000 for nets. Each opening balance covers its own purchase: 9000
        // and 4000 for the bat, 10000 for nets.
        QTest::addColumn<bool>("practice");    // else the bat store
        QTest::addColumn<QString>("balance");  // of the career that opened it
        QTest::addColumn<bool>("hidden");      // the next career behind the menu, offer closed
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<QStringList>("after");  // the next career's skill, balance, bat
        QTest::newRow("bat store")
            << false << "9000" << false << QStringList{} << QStringList{"30", "-4000", "100"};
        QTest::newRow("practice") << true << "10000" << false
                                  << QStringList{"Nets Have Helped You Increase Your Skills By 2"}
                                  << QStringList{"32", "-10000", "40"};
        QTest::newRow("bat store, career hidden")
            << false << "4000" << true << QStringList{} << QStringList{"30", "-4000", "100"};
    }

    void purchaseLeftOpenByAnEndedCareerServesTheCareerInPlay()
    {
        QFETCH(bool, practice);
        QFETCH(QString, balance);
        QFETCH(bool, hidden);
        QFETCH(QStringList, prompts);
        QFETCH(QStringList, after);
        StatisticsScreen& statistics = careerWithBalance(qPrintable(balance));
        Screen& spending = openSpending(statistics, practice);
        // Leaving for the menu ends the first career, while the spending screen stays visible.
        press(statistics_design::exitToMenu.in(statistics));
        // The hidden row makes a career without its statistics screen showing. It goes through new
        // game and confirm details, then closes the club offer.
        if (hidden) {
            press(menu_design::newGame.in(*f->game.find<MenuScreen>()));
            press(details_design::confirmDetails.in(*f->game.find<DetailsScreen>()));
            f->game.find<ClubOfferScreen>()->close();
            QVERIFY(f->shown<MenuScreen>());
        } else {
            f->newCareer();
        }
        StatisticsScreen& next = *f->game.find<StatisticsScreen>();
        QCOMPARE(next.isVisible(), !hidden);
        // The bat is set to 40 so that a bat purchase visibly raises it to 100, while practice
        // leaves it at 40.
        f->game.career()->change([](CareerRecord& r) { r.batPercentage = "40"; });
        QVERIFY(spending.isVisible());
        // Buy is enabled because of the first career's balance, not the next career's 0.
        QVERIFY(purchase(spending, practice)->isEnabled());

        press(purchase(spending, practice));

        QVERIFY(!spendingScreenExists(practice));
        QStringList shown;
        for (const ShownBox& box : f->dialogs.boxes)
            shown << box.prompt;
        QCOMPARE(shown, prompts);
        QCOMPARE((QStringList{statistics_design::skillBox.in(next)->text(),
                              statistics_design::balanceBox.in(next)->text(),
                              statistics_design::batPercentageBox.in(next)->text()}),
                 after);
        // The record agrees with the shown box, so the charge went to the record of the career in
        // play.
        QCOMPARE(toQString(f->game.career()->record().balance.text()), after[1]);
        // The purchase neither shows nor hides the next career's statistics screen.
        QCOMPARE(next.isVisible(), !hidden);
    }

    // With no career at all there is no record to charge: the purchase
    // closes the screen, no box comes and no career is made up.
    void purchaseWithNoCareerClosesWithNoChange_data()
    {
        QTest::addColumn<bool>("practice");
        QTest::newRow("bat store") << false;
        QTest::newRow("practice") << true;
    }

    void purchaseWithNoCareerClosesWithNoChange()
    {
        QFETCH(bool, practice);
        StatisticsScreen& statistics = careerWithBalance("50000");
        Screen& spending = openSpending(statistics, practice);
        // After exit no statistics screen exists, so the open screen has no career to charge.
        press(statistics_design::exitToMenu.in(statistics));
        QVERIFY(!f->game.find<StatisticsScreen>());
        QVERIFY(spending.isVisible());

        press(purchase(spending, practice));

        QVERIFY(!spendingScreenExists(practice));
        QVERIFY(!f->game.find<StatisticsScreen>());
        QVERIFY(f->dialogs.boxes.empty());
        // The menu is still what is showing.
        QVERIFY(f->shown<MenuScreen>());
    }

    // Only a damaged saved game brings a balance that is no number.
    void balanceThatIsNoNumberIsReported()
    {
        // Both presses report an "Error" box and open nothing. The second press still works
        // because the statistics screen stays usable.
        StatisticsScreen& statistics = careerWithBalance("lots");
        press(statistics_design::openPractice.in(statistics));
        press(statistics_design::buyNewBat.in(statistics));
        QCOMPARE(f->dialogs.titles(), (QStringList{"Error", "Error"}));
        QVERIFY(!f->game.find<PracticeScreen>());
        QVERIFY(!f->game.find<BatStoreScreen>());
        QCOMPARE(statistics_design::balanceBox.in(statistics)->text(), QStringLiteral("lots"));
    }

    // An option that takes the focus is selected with it.
    void focusSelectsAnOption()
    {
        StatisticsScreen& statistics = careerWithBalance("40000");
        PracticeScreen& practice = openPractice(statistics);
        // The preselection depends on real focus, so the window must be active before the check.
        QVERIFY(QTest::qWaitForWindowActive(&practice));
        QVERIFY(practice_design::netsOption.in(practice)->isChecked());
        // A Tab focus reason acts like keyboard navigation, and the selection follows the focus.
        practice_design::exerciseOption.in(practice)->setFocus(Qt::TabFocusReason);
        QVERIFY(practice_design::exerciseOption.in(practice)->isChecked());
        QVERIFY(!practice_design::netsOption.in(practice)->isChecked());
        press(practice_design::takePractice.in(practice));
        QCOMPARE(f->dialogs.boxes.back().prompt,
                 QStringLiteral("Pysical Exercise Have Helped You Increase Your Skills By 5"));
        // 40000 − 20000 for physical = 20000.
        QCOMPARE(statistics_design::balanceBox.in(statistics)->text(), QStringLiteral("20000"));
    }

    void closeBoxesLeaveLikeTheirExitButtons()
    {
        StatisticsScreen& statistics = careerWithBalance("50000");
        // Closing with the window's close box leaves exactly as the exit button does, with nothing
        // charged.
        openPractice(statistics).close();
        QVERIFY(!f->game.find<PracticeScreen>());
        press(statistics_design::buyNewBat.in(statistics));
        f->game.find<BatStoreScreen>()->close();
        QVERIFY(!f->game.find<BatStoreScreen>());
        QCOMPARE(statistics_design::balanceBox.in(statistics)->text(), QStringLiteral("50000"));
        QVERIFY(statistics.isVisible());
    }
};

QTEST_MAIN(SpendingTest)
#include "spending_test.moc"

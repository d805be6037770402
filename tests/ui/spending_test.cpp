// Practice and the bat store: what the balance enables when they open, what
// a purchase does, and balances that changed while they stood open.
#include <QtTest>

#include "career/spending.h"
#include "support/screen_test.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;

class SpendingTest : public ScreenTest {
    Q_OBJECT

    StatisticsScreen& careerWithBalance(const char* balance)
    {
        StatisticsScreen& data = f->newCareer();
        data.change([&](CareerRecord& r) { r.balance = balance; });
        return data;
    }

    PracticeScreen& openPractice(StatisticsScreen& data)
    {
        press(data.Command2);
        return *f->game.find<PracticeScreen>();
    }

private slots:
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
        StatisticsScreen& data = careerWithBalance(qPrintable(balance));
        PracticeScreen& practice = openPractice(data);
        QVERIFY(data.isVisible());
        const QList<QRadioButton*> options{practice.Option1, practice.Option2, practice.Option3};
        for (int i = 0; i < options.size(); ++i) {
            QCOMPARE(options[i]->isEnabled(), enabled[i]);
            QCOMPARE(options[i]->text(), toQString(kPracticeOptions[static_cast<std::size_t>(i)].caption));
        }
        // Nets takes the focus whenever it can, and with it the selection.
        QCOMPARE(practice.Option1->isChecked(), enabled[0]);
        QVERIFY(!practice.Option2->isChecked() && !practice.Option3->isChecked());
        QCOMPARE(practice.focusWidget(), enabled[0] ? static_cast<QWidget*>(practice.Option1)
                                                    : practice.Command1);
        if (!enabled[0]) {
            press(practice.Command1);  // nothing selected: nothing happens
            QVERIFY(practice.isVisible());
            QVERIFY(f->dialogs.boxes.empty());
            press(practice.Command2);
            QVERIFY(!f->game.find<PracticeScreen>());
            QCOMPARE(data.Text9->text(), balance);
        }
    }

    // The box comes first, over the old values; then skill and balance.
    void practiceChargesAfterItsBox_data()
    {
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("skill");
        QTest::addColumn<QString>("balanceAfter");
        QTest::newRow("nets") << "10000" << "Option1"
                              << "Nets Have Helped You Increase Your Skills By 2" << "32" << "0";
        QTest::newRow("medical") << "52000" << "Option2"
                                 << "Medical Enhancements Have Helped You Increase Your Skills By 15"
                                 << "45" << "12000";
        QTest::newRow("physical") << "20000" << "Option3"
                                  << "Pysical Exercise Have Helped You Increase Your Skills By 5"
                                  << "35" << "0";
    }

    void practiceChargesAfterItsBox()
    {
        QFETCH(QString, balance);
        QFETCH(QString, option);
        QFETCH(QString, message);
        QFETCH(QString, skill);
        QFETCH(QString, balanceAfter);
        StatisticsScreen& data = careerWithBalance(qPrintable(balance));
        PracticeScreen& practice = openPractice(data);
        press(practice.findChild<QRadioButton*>(option));
        QStringList behindTheBox;
        f->dialogs.onBox = [&](const ShownBox&) { behindTheBox = {data.Text7->text(), data.Text9->text()}; };
        press(practice.Command1);

        QCOMPARE(f->dialogs.boxes.size(), std::size_t{1});
        QCOMPARE(f->dialogs.boxes[0].prompt, message);
        QCOMPARE(f->dialogs.boxes[0].title, QStringLiteral("Information"));
        QCOMPARE(f->dialogs.boxes[0].icon, Icon::None);
        QCOMPARE(behindTheBox, (QStringList{"30", balance}));
        QCOMPARE(data.Text7->text(), skill);
        QCOMPARE(data.Text9->text(), balanceAfter);
        QVERIFY(!f->game.find<PracticeScreen>());
    }

    // Money spent elsewhere while practice stands open is not looked at
    // again: the practice is charged in full.
    void practiceOpenWhileMoneyGoesChargesInFull()
    {
        StatisticsScreen& data = careerWithBalance("12000");
        PracticeScreen& practice = openPractice(data);
        press(data.Command5);
        press(f->game.find<BatStoreScreen>()->Command1);
        QCOMPARE(data.Text9->text(), QStringLiteral("8000"));

        press(data.Command2);  // only brings the open screen up
        QCOMPARE(f->game.find<PracticeScreen>(), &practice);
        QVERIFY(practice.Option1->isEnabled());
        press(practice.Command1);
        QCOMPARE(data.Text9->text(), QStringLiteral("-2000"));
        QCOMPARE(data.Text7->text(), QStringLiteral("32"));

        // Opened again, the options follow the balance of now.
        PracticeScreen& again = openPractice(data);
        QVERIFY(!again.Option1->isEnabled());
    }

    void batStoreSellsForFourThousand_data()
    {
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("canBuy");
        QTest::newRow("3999") << "3999" << false;
        QTest::newRow("4000") << "4000" << true;
    }

    void batStoreSellsForFourThousand()
    {
        QFETCH(QString, balance);
        QFETCH(bool, canBuy);
        StatisticsScreen& data = careerWithBalance(qPrintable(balance));
        press(data.Command5);
        BatStoreScreen& store = *f->game.find<BatStoreScreen>();
        QCOMPARE(store.Command1->isEnabled(), canBuy);
        QCOMPARE(store.focusWidget(), store.Command2);
        if (canBuy) {
            press(store.Command1);
            QCOMPARE(data.Text9->text(), QStringLiteral("0"));
            QCOMPARE(data.Text16->text(), QStringLiteral("100"));
        } else {
            press(store.Command2);
            QCOMPARE(data.Text9->text(), balance);
        }
        QVERIFY(!f->game.find<BatStoreScreen>());
        QVERIFY(f->dialogs.boxes.empty());
    }

    // A store opened short of money stays so while it is open, even when a
    // match's salary passes the price; closed and opened again it sells.
    void batStoreKeepsItsOpeningState()
    {
        StatisticsScreen& data = careerWithBalance("3000");
        press(data.Command5);
        BatStoreScreen& store = *f->game.find<BatStoreScreen>();
        f->draws.script = {drawForScore(20, 30, 95), kQuietDraw, kQuietDraw};
        press(data.Command1);
        press(f->game.find<MatchReportScreen>()->Command1);
        QCOMPARE(data.Text9->text(), QStringLiteral("4500"));
        press(data.Command5);
        QCOMPARE(f->game.find<BatStoreScreen>(), &store);
        QVERIFY(!store.Command1->isEnabled());
        press(store.Command2);
        press(data.Command5);
        QVERIFY(f->game.find<BatStoreScreen>()->Command1->isEnabled());
    }

    // The game-over path only hides the store; shown again in the next
    // career it keeps the state it was created with.
    void storeHiddenByGameOverKeepsItsState()
    {
        StatisticsScreen& data = careerWithBalance("0");
        data.change([](CareerRecord& r) { r.batpercentage = "5"; });
        f->draws.script = {kQuietDraw, kQuietDraw};
        press(data.Command1);
        QCOMPARE(f->dialogs.boxes.back().title, QStringLiteral("Game Over"));
        BatStoreScreen* hidden = f->game.find<BatStoreScreen>();
        QVERIFY(hidden && !hidden->isVisible());

        StatisticsScreen& next = careerWithBalance("50000");
        press(next.Command5);
        QCOMPARE(f->game.find<BatStoreScreen>(), hidden);
        QVERIFY(!hidden->Command1->isEnabled());
    }

    // A store left open when its career ended spends nothing of the next.
    void storeLeftOpenByAnEndedCareerChangesNothing()
    {
        StatisticsScreen& data = careerWithBalance("9000");
        press(data.Command5);
        press(data.Command3);
        StatisticsScreen& next = f->newCareer();
        BatStoreScreen& store = *f->game.find<BatStoreScreen>();
        QVERIFY(store.isVisible());
        press(store.Command1);
        QVERIFY(!f->game.find<BatStoreScreen>());
        QCOMPARE(next.Text9->text(), QStringLiteral("0"));
        QCOMPARE(next.Text16->text(), QStringLiteral("100"));
    }

    // Only a damaged saved game brings a balance that is no number.
    void balanceThatIsNoNumberIsReported()
    {
        StatisticsScreen& data = careerWithBalance("lots");
        press(data.Command2);
        press(data.Command5);
        QCOMPARE(f->dialogs.titles(), (QStringList{"Error", "Error"}));
        QVERIFY(!f->game.find<PracticeScreen>());
        QVERIFY(!f->game.find<BatStoreScreen>());
        QCOMPARE(data.Text9->text(), QStringLiteral("lots"));
    }

    // An option that takes the focus is selected with it.
    void focusSelectsAnOption()
    {
        StatisticsScreen& data = careerWithBalance("40000");
        PracticeScreen& practice = openPractice(data);
        QVERIFY(QTest::qWaitForWindowActive(&practice));
        QVERIFY(practice.Option1->isChecked());
        practice.Option3->setFocus(Qt::TabFocusReason);
        QVERIFY(practice.Option3->isChecked());
        QVERIFY(!practice.Option1->isChecked());
        press(practice.Command1);
        QCOMPARE(f->dialogs.boxes.back().prompt,
                 QStringLiteral("Pysical Exercise Have Helped You Increase Your Skills By 5"));
        QCOMPARE(data.Text9->text(), QStringLiteral("20000"));
    }

    void closeBoxesLeaveLikeTheirExitButtons()
    {
        StatisticsScreen& data = careerWithBalance("50000");
        openPractice(data).close();
        QVERIFY(!f->game.find<PracticeScreen>());
        press(data.Command5);
        f->game.find<BatStoreScreen>()->close();
        QVERIFY(!f->game.find<BatStoreScreen>());
        QCOMPARE(data.Text9->text(), QStringLiteral("50000"));
        QVERIFY(data.isVisible());
    }
};

QTEST_MAIN(SpendingTest)
#include "spending_test.moc"

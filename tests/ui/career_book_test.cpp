// SPDX-License-Identifier: GPL-3.0-or-later
// The Career Book through the real screens, with each game's history in a
// folder of its own: the statistics screen's button, the one window it
// opens, its tables and charts after scripted matches, careers that end,
// carry on through a save or begin anew, and a history that cannot be kept,
// which must leave every career playing exactly as it does with one.
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include "support/screen_test.h"
#include "support/scripted_career.h"
#include "ui/career_book/career_book_window.h"
#include "ui/layout/builder.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;
using history::CareerId;

namespace {

QTableView* tableNamed(const QWidget& window, const char* name)
{
    return window.findChild<QTableView*>(QLatin1String(name));
}

// The texts of one row of a table, as shown (sorted, when it sorts).
QStringList rowTexts(const QTableView& table, int row)
{
    QStringList texts;
    for (int column = 0; column < table.model()->columnCount(); ++column)
        texts << table.model()->index(row, column).data().toString();
    return texts;
}

QStringList columnTexts(const QTableView& table, int column)
{
    QStringList texts;
    for (int row = 0; row < table.model()->rowCount(); ++row)
        texts << table.model()->index(row, column).data().toString();
    return texts;
}

QString labelText(const QWidget& window, const char* name)
{
    const auto* label = window.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

QXYSeries* seriesNamed(const QWidget& window, const char* chart, const QString& name)
{
    const auto* view = window.findChild<QChartView*>(QLatin1String(chart));
    if (!view)
        return nullptr;
    for (QAbstractSeries* series : view->chart()->series())
        if (series->name() == name)
            return qobject_cast<QXYSeries*>(series);
    return nullptr;
}

QList<QPointF> pointsOf(const QWidget& window, const char* chart, const QString& name)
{
    const QXYSeries* series = seriesNamed(window, chart, name);
    return series ? series->points() : QList<QPointF>{};
}

int careerBooksOnScreen()
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        count += qobject_cast<CareerBookWindow*>(window) && window->isVisible();
    return count;
}

// What the player saw of a career: every box and the statistics after each
// step, and the bytes of its saved game.
struct Transcript {
    QStringList boxes;
    QList<QStringList> fields;
    QByteArray saved;
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A whole career through the buttons: matches of every kind, practice, a
// bat, a save, a promotion, and the sack.
Transcript playWholeCareer(GameInFolder& g)
{
    Transcript t;
    const auto step = [&] {
        if (const StatisticsScreen* statistics = g.game.find<StatisticsScreen>())
            t.fields << shownFields(*statistics);
    };
    g.dialogs.onBox = [&](const ShownBox& box) {
        t.boxes << QStringLiteral("%1 | %2 | %3 | %4")
                       .arg(box.title, box.prompt)
                       .arg(static_cast<int>(box.buttons))
                       .arg(static_cast<int>(box.icon));
        // Money from the bookie the first time, and no more.
        if (box.buttons == Buttons::OkCancel)
            g.dialogs.answers = {
                t.boxes.filter(QStringLiteral("Bookie")).size() > 1 ? Answer::Cancel : Answer::Ok};
    };
    g.draws.script = {kQuietDraw};
    g.newCareer();
    step();
    for (int score : {21, 24, 8, 27}) {
        playScore(g, score);
        step();
    }
    // The bookie, taken and found innocent; then refused.
    playWithDraws(g, {drawToScore(g.game.career()->record(), 22), kOneCatch, kBookie, kInnocent});
    step();
    playWithDraws(g, {drawToScore(g.game.career()->record(), 25), kTwoCatches, kBookie});
    step();
    StatisticsScreen& statistics = *g.game.find<StatisticsScreen>();
    QTest::mouseClick(statistics_design::openPractice.in(statistics), Qt::LeftButton);
    PracticeScreen& practice = *g.game.find<PracticeScreen>();
    practice_design::netsOption.in(practice)->setChecked(true);
    QTest::mouseClick(practice_design::takePractice.in(practice), Qt::LeftButton);
    step();
    buyBat(g);
    step();
    const QString path = g.inFolder(QStringLiteral("career.gam"));
    g.dialogs.files = {path};
    QTest::mouseClick(statistics_design::saveGame.in(statistics), Qt::LeftButton);
    t.saved = fileBytes(path);
    for (int score : {23, 26, 21, 25, 28, 22}) {
        playScore(g, score, true);
        step();
    }
    // Poor matches at the new level, with a new bat now and then: fired
    // once thirty are played.
    for (int i = 0; i < 40 && g.game.find<StatisticsScreen>(); ++i) {
        if (lenientParse(g.game.career()->record().batPercentage.text()) <= 10)
            buyBat(g);
        playScore(g, 6);
        step();
    }
    g.dialogs.onBox = {};
    return t;
}

}  // namespace

class CareerBookTest : public ScreenTest {
    Q_OBJECT

    CareerBookWindow& openBook(StatisticsScreen& statistics)
    {
        press(statistics_design::openCareerBook.in(statistics));
        return *f->game.careerBook();
    }

    StatisticsScreen& statistics() { return *f->game.find<StatisticsScreen>(); }
    history::HistoryStore& store() { return f->game.history().store(); }

private slots:
    void buttonIsLastInKeyboardOrderAndAnswersAltC()
    {
        StatisticsScreen& statistics = f->newCareer();
        QPushButton* button = statistics_design::openCareerBook.in(statistics);
        QCOMPARE(button->objectName(), QStringLiteral("Command7"));
        QCOMPARE(button->text(), QStringLiteral("&Career Book"));
        QCOMPARE(button->geometry(), QRect(pixels(6240), pixels(6600), pixels(1695), pixels(255)));
        QCOMPARE(button->font(), statistics_design::exitToMenu.in(statistics)->font());
        QVERIFY(button->isVisible() && button->isEnabled());
        const std::vector<QWidget*> order = keyboardOrder(statistics, statistics.design());
        QCOMPARE(order.back(), button);
        QCOMPARE(order[order.size() - 2], statistics_design::exitToMenu.in(statistics));

        QVERIFY(QTest::qWaitForWindowActive(&statistics));
        QTest::keyClick(&statistics, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(f->game.careerBook() && f->game.careerBook()->isVisible());
        QCOMPARE(f->game.careerBook()->windowTitle(), QStringLiteral("Career Book"));
    }

    void oneWindowRaisedAgainWhileTheStatisticsStayUsable()
    {
        StatisticsScreen& statistics = f->newCareer();
        CareerBookWindow& book = openBook(statistics);
        QVERIFY(book.isVisible());
        QVERIFY(!book.isModal());
        QCOMPARE(book.windowModality(), Qt::NonModal);
        QVERIFY(book.isWindow());
        QVERIFY(book.minimumSize() != book.maximumSize());
        QCOMPARE(careerBooksOnScreen(), 1);

        statistics.activateWindow();
        QTRY_VERIFY(statistics.isActiveWindow());
        press(statistics_design::openCareerBook.in(statistics));
        QCOMPARE(f->game.careerBook(), &book);
        QCOMPARE(careerBooksOnScreen(), 1);
        QTRY_VERIFY(book.isActiveWindow());

        // The statistics screen plays on, and the book follows without
        // being opened again.
        QSignalSpy recorded(&f->game, &Game::historyRecorded);
        playScore(*f, 17);
        QCOMPARE(statistics_design::matchesBox.in(statistics)->text(), QStringLiteral("1"));
        QCOMPARE(recorded.size(), 1);
        QCOMPARE(tableNamed(book, career_book::kMatchesTable)->model()->rowCount(), 1);
        QCOMPARE(labelText(book, "Runs"), QStringLiteral("17"));

        // Closed from the keyboard, it comes back the same window.
        QTest::keyClick(&book, Qt::Key_Escape);
        QVERIFY(!book.isVisible());
        playScore(*f, 19);
        press(statistics_design::openCareerBook.in(statistics));
        QCOMPARE(f->game.careerBook(), &book);
        QCOMPARE(tableNamed(book, career_book::kMatchesTable)->model()->rowCount(), 2);
    }

    void tablesAndChartsAfterScriptedMatches()
    {
        StatisticsScreen& statistics = f->newCareer();
        const QString club = statistics_design::teamBox.in(statistics)->text();
        CareerBookWindow& book = openBook(statistics);
        f->dialogs.onBox = [this](const ShownBox& box) {
            if (box.buttons == Buttons::OkCancel)
                f->dialogs.answers = {Answer::Cancel};  // the bookie refused
        };
        playWithDraws(*f, {drawToScore(f->game.career()->record(), 12), kOneCatch, kNoBookie});
        playWithDraws(*f, {drawToScore(f->game.career()->record(), 20), kNoCatch, kBookie});
        playWithDraws(*f, {drawToScore(f->game.career()->record(), 5), kNoCatch, kNoBookie});
        QCOMPARE(f->dialogs.titles().count(QStringLiteral("A Bookie Seeks You...")), 1);

        const QTableView& matches = *tableNamed(book, career_book::kMatchesTable);
        QCOMPARE(matches.accessibleName(), QStringLiteral("Matches"));
        QCOMPARE(matches.model()->rowCount(), 3);
        QCOMPARE(matches.model()->headerData(7, Qt::Horizontal).toString(),
                 QStringLiteral("Event"));
        // Match, Score, Catches, Skill, Rating, Level, Balance, Event; newest first.
        QCOMPARE(rowTexts(matches, 0),
                 (QStringList{"3", "5", "0", "27", "-1", "Club", "4500", ""}));
        QCOMPARE(rowTexts(matches, 1),
                 (QStringList{"2", "20", "0", "30", "2", "Club", "3000",
                              "New high score, Bookie refused"}));
        QCOMPARE(rowTexts(matches, 2),
                 (QStringList{"1", "12", "1", "30", "0", "Club", "1500", "New high score"}));

        QCOMPARE(labelText(book, career_book::kCareerTitle),
                 QStringLiteral("Ann %1 %2").arg(QChar(0x2014)).arg(club));
        QVERIFY(
            labelText(book, career_book::kCareerState).startsWith(QStringLiteral("In play now.")));
        for (auto [field, value] : {std::pair{"Matches", "3"},
                                    {"Runs", "37"},
                                    {"Average", "12.33"},
                                    {"Fifties", "0"},
                                    {"Hundreds", "0"},
                                    {"High Score", "20"},
                                    {"Level", "Club"}})
            QCOMPARE(labelText(book, field), QLatin1String(value));

        QCOMPARE(pointsOf(book, career_book::kScoresChart, QStringLiteral("Score")),
                 (QList<QPointF>{{1, 12}, {2, 20}, {3, 5}}));
        const QList<QPointF> average =
            pointsOf(book, career_book::kScoresChart, QStringLiteral("Ten-match average"));
        QCOMPARE(average.size(), 3);
        QCOMPARE(average[1].y(), 16.0);
        QCOMPARE(average[2].y(), 37.0 / 3);
        QVERIFY(pointsOf(book, career_book::kScoresChart, QStringLiteral("Promoted")).isEmpty());
        QCOMPARE(pointsOf(book, career_book::kSkillChart, QStringLiteral("Skill")),
                 (QList<QPointF>{{1, 30}, {2, 30}, {3, 27}}));
        QCOMPARE(pointsOf(book, career_book::kSkillChart, QStringLiteral("Rating")),
                 (QList<QPointF>{{1, 0}, {2, 2}, {3, -1}}));
        for (const char* chart : {career_book::kScoresChart, career_book::kSkillChart}) {
            const auto* view = book.findChild<QChartView*>(QLatin1String(chart));
            QCOMPARE(view->accessibleName(), QLatin1String(chart));
            QVERIFY(view->accessibleDescription().contains(QStringLiteral("3 matches")));
        }

        const QTableView& fame = *tableNamed(book, career_book::kHallOfFameTable);
        QCOMPARE(fame.accessibleName(), QStringLiteral("Hall Of Fame"));
        QCOMPARE(fame.model()->rowCount(), 1);
        QCOMPARE(rowTexts(fame, 0),
                 (QStringList{"Ann", club, "3", "37", "12.33", "20", "Club", "In progress", ""}));
    }

    // Practice and a bat are kept, each with its own signal to the book.
    void spendingIsKept()
    {
        StatisticsScreen& statistics = f->newCareer();
        playScore(*f, 20);
        f->game.career()->change([](CareerRecord& r) { r.balance = "50000"; });
        QSignalSpy recorded(&f->game, &Game::historyRecorded);
        press(statistics_design::openPractice.in(statistics));
        PracticeScreen& practice = *f->game.find<PracticeScreen>();
        practice_design::netsOption.in(practice)->setChecked(true);
        press(practice_design::takePractice.in(practice));
        buyBat(*f);
        QCOMPARE(recorded.size(), 2);

        const std::vector<history::SpendingEntry> spent = store().spending(f->game.placeInPlay());
        QCOMPARE(spent.size(), std::size_t{2});
        QCOMPARE(spent[0].kind, history::SpendingEntry::Kind::Practice);
        QCOMPARE(spent[0].practiceOption, 0);
        QCOMPARE(spent[1].kind, history::SpendingEntry::Kind::Bat);
        QCOMPARE(spent[1].afterMatch, 1);
        QCOMPARE(QString::fromStdString(spent[1].balance),
                 statistics_design::balanceBox.in(statistics)->text());
    }

    void promotionMarkedWithTheTenMatchAverage()
    {
        StatisticsScreen& statistics = f->newCareer();
        CareerBookWindow& book = openBook(statistics);
        const QList<int> scores{21, 22, 23, 24, 25, 26, 21, 22, 23, 24, 25, 26};
        for (int score : scores)
            playScore(*f, score, true);
        QCOMPARE(statistics.windowTitle(), QStringLiteral("Level : City "));

        const QTableView& matches = *tableNamed(book, career_book::kMatchesTable);
        QCOMPARE(matches.model()->rowCount(), 12);
        QCOMPARE(rowTexts(matches, 0).mid(0, 2), (QStringList{"12", "26"}));
        QCOMPARE(rowTexts(matches, 0)[career_book::MatchLevel], QStringLiteral("City"));
        QCOMPARE(rowTexts(matches, 0)[career_book::MatchEvent],
                 QStringLiteral("Promoted, New high score"));
        QCOMPARE(rowTexts(matches, 1)[career_book::MatchLevel], QStringLiteral("Club"));
        QCOMPARE(pointsOf(book, career_book::kScoresChart, QStringLiteral("Promoted")),
                 (QList<QPointF>{{12, 26}}));
        const QList<QPointF> average =
            pointsOf(book, career_book::kScoresChart, QStringLiteral("Ten-match average"));
        QCOMPARE(average.size(), 12);
        // The last ten scores only.
        double lastTen = 0;
        for (int score : scores.mid(2))
            lastTen += score;
        QCOMPARE(average.back().y(), lastTen / 10);
        QCOMPARE(labelText(book, "Level"), QStringLiteral("City"));
        QCOMPARE(rowTexts(*tableNamed(book, career_book::kHallOfFameTable),
                          0)[career_book::FameHighestLevel],
                 QStringLiteral("City"));
    }

    void endedCareerKeepsItsEndingAndANewOneFollows_data()
    {
        QTest::addColumn<int>("prepare");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("matches");
        QTest::newRow("left through Exit To Menu") << 0 << "Left" << 1;
        QTest::newRow("fired") << 1 << "Fired (Club)" << 2;
        QTest::newRow("retired") << 2 << "Retired (Captain)" << 2;
        QTest::newRow("found guilty") << 3 << "Found guilty (Club)" << 2;
        QTest::newRow("skill exhausted") << 4 << "Skill exhausted (Club)" << 2;
        QTest::newRow("no money for a bat") << 5 << "Game over (Club)" << 2;
    }

    void endedCareerKeepsItsEndingAndANewOneFollows()
    {
        QFETCH(int, prepare);
        QFETCH(QString, ending);
        QFETCH(int, matches);
        StatisticsScreen& statistics = f->newCareer();
        CareerBookWindow& book = openBook(statistics);
        playScore(*f, 20);
        const CareerId first = f->game.placeInPlay();
        QVERIFY(first != CareerId::None);

        const CareerRecord& r = f->game.career()->record();
        switch (prepare) {
        case 0: press(statistics_design::exitToMenu.in(statistics)); break;
        case 1:
            f->game.career()->change([](CareerRecord& c) { c.matches.set(30); });
            playScore(*f, 4);
            break;
        case 2:
            f->game.career()->change([](CareerRecord& c) {
                c.level = kCaptainLevel;
                c.caption = "Level : Country";
                c.matches.set(200);
            });
            playWithDraws(*f, {drawToScore(r, 20), kNoCatch});
            break;
        case 3: playWithDraws(*f, {drawToScore(r, 20), kNoCatch, kBookie, kGuilty}); break;
        case 4:
            f->game.career()->change([](CareerRecord& c) { c.skill = "1"; });
            playWithDraws(*f, {kQuietDraw, kNoCatch, kNoBookie});
            break;
        case 5:
            f->game.career()->change([](CareerRecord& c) {
                c.batPercentage = "5";
                c.balance = "0";
            });
            playWithDraws(*f, {kQuietDraw, kNoCatch});
            break;
        }
        QVERIFY(!f->game.find<StatisticsScreen>());
        QVERIFY(f->shown<MenuScreen>());
        QCOMPARE(f->game.placeInPlay(), CareerId::None);

        // The book still shows the career that ended, with its ending.
        const QTableView& fame = *tableNamed(book, career_book::kHallOfFameTable);
        QCOMPARE(fame.model()->rowCount(), 1);
        QCOMPARE(rowTexts(fame, 0)[career_book::FameEnding], ending);
        QCOMPARE(rowTexts(fame, 0)[career_book::FameMatches], QString::number(matches));
        QVERIFY(!rowTexts(fame, 0)[career_book::FameEnded].isEmpty());
        QCOMPARE(book.shownCareer(), first);
        QVERIFY(
            labelText(book, career_book::kCareerState).startsWith(ending + QStringLiteral(" on ")));
        if (prepare == 5)
            QCOMPARE(
                rowTexts(*tableNamed(book, career_book::kMatchesTable), 0)[career_book::MatchEvent],
                QStringLiteral("Bat worn out"));

        // A new career: both listed, the new one in progress and on show.
        f->newCareer(QStringLiteral("Bea"));
        playScore(*f, 30);
        QCOMPARE(fame.model()->rowCount(), 2);
        QStringList endings = columnTexts(fame, career_book::FameEnding);
        endings.sort();
        QStringList expected{ending, QStringLiteral("In progress")};
        expected.sort();
        QCOMPARE(endings, expected);
        QCOMPARE(columnTexts(fame, career_book::FamePlayer).count(QStringLiteral("Bea")), 1);
        QVERIFY(book.shownCareer() != first);
        QVERIFY(labelText(book, career_book::kCareerTitle).startsWith(QStringLiteral("Bea ")));
    }

    void savingAndLoadingKeepsOneCareer()
    {
        StatisticsScreen& savedFrom = f->newCareer();
        playScore(*f, 20);
        playScore(*f, 24);
        const QString path = f->inFolder(QStringLiteral("career.gam"));
        f->dialogs.files = {path};
        press(statistics_design::saveGame.in(savedFrom));
        const CareerId saved = f->game.placeInPlay();
        press(statistics_design::exitToMenu.in(savedFrom));
        QCOMPARE(store().career(saved)->ending, history::Ending::Left);

        f->dialogs.files = {path};
        press(menu_design::loadGame.in(*f->game.find<MenuScreen>()));
        QCOMPARE(f->game.placeInPlay(), saved);
        playScore(*f, 18);
        CareerBookWindow& book = openBook(statistics());
        const QTableView& fame = *tableNamed(book, career_book::kHallOfFameTable);
        QCOMPARE(fame.model()->rowCount(), 1);
        QCOMPARE(rowTexts(fame, 0)[career_book::FameMatches], QStringLiteral("3"));
        QCOMPARE(rowTexts(fame, 0)[career_book::FameRuns], QStringLiteral("62"));
        QCOMPARE(rowTexts(fame, 0)[career_book::FameEnding], QStringLiteral("In progress"));
        QCOMPARE(columnTexts(*tableNamed(book, career_book::kMatchesTable), 0),
                 (QStringList{"3", "2", "1"}));

        // Another game's history never saw the file: it begins a career
        // continued from it, which counts the matches the file holds.
        GameInFolder other;
        other.dialogs.files = {path};
        QTest::mouseClick(menu_design::loadGame.in(other.game.show<MenuScreen>()), Qt::LeftButton);
        other.game.showCareerBook();
        const QWidget& otherBook = *other.game.careerBook();
        QCOMPARE(rowTexts(*tableNamed(otherBook, career_book::kHallOfFameTable),
                          0)[career_book::FameMatches],
                 QStringLiteral("2"));
        QVERIFY(labelText(otherBook, career_book::kCareerState)
                    .contains(QStringLiteral("continued from a saved game")));
        QCOMPARE(tableNamed(otherBook, career_book::kMatchesTable)->model()->rowCount(), 0);
    }

    void choosingAFinishedCareerShowsIt()
    {
        f->newCareer(QStringLiteral("Ann"));
        playScore(*f, 20);
        playScore(*f, 22);
        press(statistics_design::exitToMenu.in(statistics()));
        StatisticsScreen& statistics = f->newCareer(QStringLiteral("Bea"));
        playScore(*f, 9);
        CareerBookWindow& book = openBook(statistics);
        auto* back = book.findChild<QPushButton*>(QLatin1String(career_book::kBackToCurrent));
        QVERIFY(!back->isVisible());

        // Alt+H to the hall of fame, Tab to its table, down to Ann, Enter.
        QVERIFY(QTest::qWaitForWindowActive(&book));
        QTest::keyClick(&book, Qt::Key_H, Qt::AltModifier);
        auto* tabs = book.findChild<QTabWidget*>();
        QCOMPARE(tabs->currentIndex(), 1);
        QTableView* fame = tableNamed(book, career_book::kHallOfFameTable);
        fame->setFocus();
        QTest::keyClick(fame, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(rowTexts(*fame, fame->currentIndex().row())[0], QStringLiteral("Ann"));
        QTest::keyClick(fame, Qt::Key_Return);
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(labelText(book, career_book::kCareerTitle).startsWith(QStringLiteral("Ann ")));
        QVERIFY(labelText(book, career_book::kCareerState).startsWith(QStringLiteral("Left on ")));
        QCOMPARE(tableNamed(book, career_book::kMatchesTable)->model()->rowCount(), 2);
        QVERIFY(back->isVisible());

        // Play goes on meanwhile; the chosen career stays on show.
        playScore(*f, 11);
        QVERIFY(labelText(book, career_book::kCareerTitle).startsWith(QStringLiteral("Ann ")));
        book.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&book));
        QTest::keyClick(&book, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(labelText(book, career_book::kCareerTitle).startsWith(QStringLiteral("Bea ")));
        QCOMPARE(tableNamed(book, career_book::kMatchesTable)->model()->rowCount(), 2);
        QVERIFY(!back->isVisible());
    }

    void hallOfFameSortsNumbersAsNumbersByKeyboardToo()
    {
        const auto careerOf = [this](const QString& name, std::initializer_list<int> scores) {
            f->newCareer(name);
            for (int score : scores)
                playScore(*f, score);
        };
        careerOf(QStringLiteral("Cal"), {9});
        press(statistics_design::exitToMenu.in(statistics()));
        careerOf(QStringLiteral("Ann"), {40, 40, 25});
        press(statistics_design::exitToMenu.in(statistics()));
        careerOf(QStringLiteral("Bea"), {10});
        CareerBookWindow& book = openBook(statistics());
        QTableView& fame = *tableNamed(book, career_book::kHallOfFameTable);

        // Most runs first: 105, 10, 9 (as text, 9 would lead).
        QCOMPARE(columnTexts(fame, career_book::FameRuns), (QStringList{"105", "10", "9"}));
        QCOMPARE(fame.horizontalHeader()->sortIndicatorSection(), int(career_book::FameRuns));

        // Sort by the player, A to Z, from the keyboard alone.
        QVERIFY(QTest::qWaitForWindowActive(&book));
        QTest::keyClick(&book, Qt::Key_H, Qt::AltModifier);
        QTest::keyClick(&book, Qt::Key_B, Qt::AltModifier);
        auto* column = book.findChild<QComboBox*>(QLatin1String(career_book::kSortColumn));
        QCOMPARE(QApplication::focusWidget(), column);
        QTest::keyClick(column, Qt::Key_Home);
        QTest::keyClick(&book, Qt::Key_O, Qt::AltModifier);
        auto* order = book.findChild<QComboBox*>(QLatin1String(career_book::kSortOrder));
        QCOMPARE(QApplication::focusWidget(), order);
        QTest::keyClick(order, Qt::Key_End);
        QCOMPARE(columnTexts(fame, career_book::FamePlayer), (QStringList{"Ann", "Bea", "Cal"}));
        QTest::keyClick(order, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &fame);
        QCOMPARE(fame.horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);

        // The averages too sort as numbers: 35.00, 10.00, 9.00 descending.
        column->setCurrentIndex(career_book::FameAverage);
        order->setCurrentIndex(0);
        QCOMPARE(columnTexts(fame, career_book::FameAverage),
                 (QStringList{"35.00", "10.00", "9.00"}));
        // A header click says so in the choices.
        fame.sortByColumn(career_book::FameMatches, Qt::AscendingOrder);
        QCOMPARE(column->currentText(), QStringLiteral("Matches"));
        QCOMPARE(order->currentText(), QStringLiteral("Ascending"));
    }

    void historyThatCannotBeKeptIsSaidPlainly()
    {
        QTemporaryDir dir;
        const QString plainFile = dir.filePath(QStringLiteral("plain"));
        QFile file(plainFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        f = std::make_unique<GameInFolder>(plainFile + QStringLiteral("/careers.sqlite"));

        StatisticsScreen& statistics = f->newCareer();
        playScore(*f, 12);
        QCOMPARE(statistics_design::matchesBox.in(statistics)->text(), QStringLiteral("1"));
        QCOMPARE(f->dialogs.titles(), QStringList{"Battenley"});  // the high score, nothing else
        QVERIFY(!store().keeping());
        CareerBookWindow& book = openBook(statistics);
        const QString status = labelText(book, career_book::kHistoryStatus);
        QVERIFY(book.findChild<QLabel*>(QLatin1String(career_book::kHistoryStatus))->isVisible());
        QVERIFY2(status.startsWith(QStringLiteral("The career history is not being kept: ")),
                 qPrintable(status));
        QVERIFY2(status.contains(QDir::toNativeSeparators(plainFile)), qPrintable(status));
        QVERIFY(!book.findChild<QTabWidget*>()->isVisible());
    }

    void damagedHistoryIsToldOnce()
    {
        QFile damaged(f->historyPath);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(8192, 'x'));
        damaged.close();

        StatisticsScreen& statistics = f->newCareer();
        playScore(*f, 20);
        QVERIFY(store().keeping());
        CareerBookWindow& book = openBook(statistics);
        const auto* status = book.findChild<QLabel*>(QLatin1String(career_book::kHistoryStatus));
        QVERIFY(status->isVisible());
        QVERIFY2(status->text().contains(QStringLiteral("put aside")), qPrintable(status->text()));
        QVERIFY(store().notice().isEmpty());
        QCOMPARE(QDir(f->historyFolder.path())
                     .entryList({QStringLiteral("careers.sqlite.damaged-*")}, QDir::Files)
                     .size(),
                 1);
        QCOMPARE(tableNamed(book, career_book::kMatchesTable)->model()->rowCount(), 1);

        book.close();
        press(statistics_design::openCareerBook.in(statistics));
        QVERIFY(!status->isVisible());
    }

    // The history is never consulted: boxes, statistics and saved bytes are
    // the same whether or not it is kept.
    void careerPlaysTheSameWithABrokenHistory()
    {
        const Transcript kept = playWholeCareer(*f);
        QVERIFY(store().keeping());
        const std::vector<history::CareerSummary> fame = store().hallOfFame();
        QCOMPARE(fame.size(), std::size_t{1});
        QCOMPARE(fame[0].ending, history::Ending::Fired);
        QCOMPARE(fame[0].highestLevel, 1);

        QTemporaryDir dir;
        const QString plainFile = dir.filePath(QStringLiteral("plain"));
        QFile file(plainFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        auto broken = std::make_unique<GameInFolder>(plainFile + QStringLiteral("/careers.sqlite"));
        const Transcript unkept = playWholeCareer(*broken);
        QVERIFY(!broken->game.history().store().keeping());

        QVERIFY(kept.boxes.size() > 10);
        QVERIFY(kept.boxes.filter(QStringLiteral("You Have Been Selected")).size() == 1);
        QVERIFY(kept.boxes.filter(QStringLiteral("Fired")).size() == 1);
        QCOMPARE(unkept.boxes, kept.boxes);
        QCOMPARE(unkept.fields, kept.fields);
        QCOMPARE(unkept.saved, kept.saved);
        QVERIFY(kept.saved.startsWith("\"Battenley Save Game\""));
        QVERIFY(broken->shown<MenuScreen>() && f->shown<MenuScreen>());
    }

    // The splash goes up first; the history opens once it is drawn and
    // closes the careers an earlier run left open.
    void historyOpensAfterTheSplashAndClosesOldCareers()
    {
        CareerId earlier = CareerId::None;
        {
            history::HistoryStore before(f->historyPath);
            earlier = before.beginCareer({"Old", "", "", ""}, CareerRecord{});
        }
        f->game.start();
        SplashScreen* splash = f->game.find<SplashScreen>();
        QVERIFY(splash && splash->isVisible());
        QVERIFY(!f->game.history().isOpen());
        QTRY_VERIFY(f->game.history().isOpen());
        splash_design::splashTimer.in(*splash)->stop();
        QCOMPARE(store().career(earlier)->ending, history::Ending::Left);
    }
};

QTEST_MAIN(CareerBookTest)
#include "career_book_test.moc"

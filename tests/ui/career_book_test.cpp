// SPDX-License-Identifier: GPL-3.0-or-later
// The Career Book through the real screens, with each game's history in a
// folder of its own: the statistics screen's button, the one window it
// opens, its tables and charts after scripted matches, careers that end,
// carry on through a save or begin anew, and a history that cannot be kept,
// which must leave every career playing exactly as it does with one.
#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QStyleOptionHeader>
#include <QTabWidget>
#include <QTableView>
#include <QValueAxis>
#include <QtTest>

#include "support/screen_test.h"
#include "support/scripted_career.h"
#include "ui/career_book/book_placement.h"
#include "ui/career_book/career_book_window.h"
#include "ui/career_book/outlook_panel.h"
#include "ui/layout/builder.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;
using history::CareerId;

namespace {

// Searches all descendants of the window by object name and gives null when none matches; the
// tests dereference the result directly.
QTableView* tableNamed(const QWidget& window, const char* name)
{
    return window.findChild<QTableView*>(QLatin1String(name));
}

// The texts of one row of a table, as shown (sorted, when it sorts).
QStringList rowTexts(const QTableView& table, int row)
{
    // Reads the display role through the view's own model, so row 0 is the top row as shown, after
    // any sorting that model applies.
    QStringList texts;
    for (int column = 0; column < table.model()->columnCount(); ++column)
        texts << table.model()->index(row, column).data().toString();
    return texts;
}

// Top to bottom as shown, which is what the sort checks rely on: for example {"105", "10", "9"}
// for runs sorted as numbers.
QStringList columnTexts(const QTableView& table, int column)
{
    QStringList texts;
    for (int row = 0; row < table.model()->rowCount(); ++row)
        texts << table.model()->index(row, column).data().toString();
    return texts;
}

QString labelText(const QWidget& window, const char* name)
{
    // As read: a space that keeps words on one line is a space.
    const auto* label = window.findChild<QLabel*>(QLatin1String(name));
    // A missing label gives "<no NAME>" rather than an empty string, so a failed comparison names
    // the label that was not found.
    return label ? label->text().replace(QChar(0x00a0), QLatin1Char(' '))
                 : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Gives null when no chart view has that name, when no series of that chart has that name, or when
// the matching series is not an XY series.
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

// An absent series gives an empty list, so an isEmpty() check passes both when the series has no
// points and when it does not exist.
QList<QPointF> pointsOf(const QWidget& window, const char* chart, const QString& name)
{
    const QXYSeries* series = seriesNamed(window, chart, name);
    return series ? series->points() : QList<QPointF>{};
}

// The book's page named `name`, on show.
void showPage(const QWidget& book, const char* name)
{
    // Dereferences the first QTabWidget under the book, so the book must have one; the page is
    // found by its object name.
    book.findChild<QTabWidget*>()->setCurrentWidget(book.findChild<QWidget*>(QLatin1String(name)));
}

// The hall of fame, on show: a page off show catches up when it is shown.
QTableView& hallOfFame(const QWidget& book)
{
    // The page is shown before the table is read, because the hall of fame's rows are only brought
    // up to date when it is on show.
    showPage(book, career_book::kHallOfFamePage);
    return *tableNamed(book, career_book::kHallOfFameTable);
}

// "This Career", on show.
void showThisCareer(const QWidget& book) { book.findChild<QTabWidget*>()->setCurrentIndex(0); }

// What a screen reader hears as the widget's name.
QString heard(const QWidget* widget)
{
    // queryAccessibleInterface takes a non-const object, hence the const_cast. A null widget, or
    // one with no interface, is heard as "<nothing>".
    QAccessibleInterface* face =
        widget ? QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget)) : nullptr;
    return face ? face->text(QAccessible::Name) : QStringLiteral("<nothing>");
}

QLabel* labelNamed(const QWidget& window, const char* name)
{
    return window.findChild<QLabel*>(QLatin1String(name));
}

int careerBooksOnScreen()
{
    int count = 0;
    // The bool from the test adds as 0 or 1, so only CareerBookWindows that are both top-level and
    // visible are counted.
    for (QWidget* window : QApplication::topLevelWidgets())
        count += qobject_cast<CareerBookWindow*>(window) && window->isVisible();
    return count;
}

// What the player saw of a career: every box and the statistics after each
// step, and the bytes of its saved game.
struct Transcript {
    // One line per box shown, in order; fields holds one snapshot per step while the statistics
    // screen exists; saved is the saved game's bytes.
    QStringList boxes;
    QList<QStringList> fields;
    QByteArray saved;
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // When the file cannot be opened the bytes are "<missing>", not an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A plain file in `dir` where the history's folder would have to be, so that
// no history can be kept below it; empty when the file cannot be made.
QString plainFileIn(const QTemporaryDir& dir)
{
    // Makes an empty regular file named "plain". Callers then use plain/careers.sqlite, a path
    // below a file, so no folder can be made there. An empty result tells them to stop.
    const QString plainFile = dir.filePath(QStringLiteral("plain"));
    QFile file(plainFile);
    return file.open(QIODevice::WriteOnly) ? plainFile : QString();
}

// A whole career through the buttons: matches of every kind, practice, a
// bat, a save, a promotion, and the sack.
Transcript playWholeCareer(GameInFolder& g)
{
    // Plays through the buttons and records only what the player sees, so two runs, one with a
    // history and one without, can be compared field by field.
    Transcript t;
    // Adds a snapshot only while a statistics screen exists; once the career ends and the menu
    // shows, further steps add nothing.
    const auto step = [&] {
        if (const StatisticsScreen* statistics = g.game.find<StatisticsScreen>())
            t.fields << shownFields(*statistics);
    };
    g.dialogs.onBox = [&](const ShownBox& box) {
        // Each box becomes "title | prompt | buttons | icon", with the two enums as ints. It is
        // appended before the answer is chosen, so at the first box mentioning the bookie the
        // filter counts 1 and it is answered Ok; every later call counts at least 2 and is
        // cancelled.
        t.boxes << QStringLiteral("%1 | %2 | %3 | %4")
                       .arg(box.title, box.prompt)
                       .arg(static_cast<int>(box.buttons))
                       .arg(static_cast<int>(box.icon));
        // Money from the bookie the first time, and no more.
        if (box.buttons == Buttons::OkCancel)
            g.dialogs.answers = {
                t.boxes.filter(QStringLiteral("Bookie")).size() > 1 ? Answer::Cancel : Answer::Ok};
    };
    // The draws are scripted, so both runs of this function see the same numbers from the start.
    g.draws.script = {kQuietDraw};
    g.newCareer();
    step();
    // Four plain matches, each followed by a snapshot: fields grows by one per match.
    for (int score : {21, 24, 8, 27}) {
        playScore(g, score);
        step();
    }
    // The bookie, taken and found innocent; then refused.
    playWithDraws(g, {drawToScore(g.game.career()->record(), 22), kOneCatch, kBookie, kInnocent});
    // A snapshot after the bookie's first call, which was taken and ended innocent.
    step();
    playWithDraws(g, {drawToScore(g.game.career()->record(), 25), kTwoCatches, kBookie});
    // A snapshot after the second call, which the box handler refuses.
    step();
    // Taken once here and reused for the practice and save buttons; it stays valid while this
    // statistics screen exists.
    StatisticsScreen& statistics = *g.game.find<StatisticsScreen>();
    QTest::mouseClick(statistics_design::openPractice.in(statistics), Qt::LeftButton);
    PracticeScreen& practice = *g.game.find<PracticeScreen>();
    // The nets option is chosen before Take Practice is pressed, so the practice bought is always
    // the same one.
    practice_design::netsOption.in(practice)->setChecked(true);
    QTest::mouseClick(practice_design::takePractice.in(practice), Qt::LeftButton);
    step();
    buyBat(g);
    step();
    const QString path = g.inFolder(QStringLiteral("career.gam"));
    // The file chooser's answer is queued before Save is pressed, so the save goes to a fixed path
    // inside the game's folder.
    g.dialogs.files = {path};
    QTest::mouseClick(statistics_design::saveGame.in(statistics), Qt::LeftButton);
    // Read right after the click, so the bytes are those of this save and of no later one.
    t.saved = fileBytes(path);
    // Six more matches that lead to the promotion; the next loop plays at the new level.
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
    // The handler captures the local transcript by reference, so it is cleared before the
    // transcript goes out of scope.
    g.dialogs.onBox = {};
    return t;
}

}  // namespace

// Each slot drives the game in f. Some slots replace f: with a history path below a plain file, or
// with a new game standing for the next run.
class CareerBookTest : public ScreenTest {
    Q_OBJECT

    CareerBookWindow& openBook(StatisticsScreen& statistics)
    {
        // Presses the statistics screen's Career Book button; careerBook() is dereferenced, so the
        // press must have made the window.
        press(statistics_design::openCareerBook.in(statistics));
        return *f->game.careerBook();
    }

    // Valid only while the statistics screen exists. store() gives the history store of f's game,
    // for reading back what was recorded.
    StatisticsScreen& statistics() { return *f->game.find<StatisticsScreen>(); }
    history::HistoryStore& store() { return f->game.history().store(); }

private slots:
    // The button is checked against the design: object name, text with its Alt+C mnemonic,
    // geometry in design units, the same font as Exit To Menu, and last in keyboard order with
    // Exit To Menu just before it.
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

        // The statistics window must be active before the key press, or Alt+C would not reach its
        // shortcut.
        QVERIFY(QTest::qWaitForWindowActive(&statistics));
        QTest::keyClick(&statistics, Qt::Key_C, Qt::AltModifier);
        // The book is waited for, because the shortcut may open it only after events are
        // processed.
        QTRY_VERIFY(f->game.careerBook() && f->game.careerBook()->isVisible());
        QCOMPARE(f->game.careerBook()->windowTitle(), QStringLiteral("Career Book"));
    }

    // The book is a window of its own: not modal, resizable since its least and greatest sizes
    // differ, and only one of it on screen.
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
        // A second press reuses the same window and raises it, and does not make another.
        press(statistics_design::openCareerBook.in(statistics));
        QCOMPARE(f->game.careerBook(), &book);
        QCOMPARE(careerBooksOnScreen(), 1);
        QTRY_VERIFY(book.isActiveWindow());

        // The statistics screen plays on, and the book follows without
        // being opened again.
        QSignalSpy recorded(&f->game, &Game::historyRecorded);
        // A single match emits historyRecorded once, and the open book shows it (one row, Runs 17)
        // without being opened again.
        playScore(*f, 17);
        QCOMPARE(statistics_design::matchesBox.in(statistics)->text(), QStringLiteral("1"));
        QCOMPARE(recorded.size(), 1);
        QCOMPARE(tableNamed(book, career_book::kMatchesTable)->model()->rowCount(), 1);
        QCOMPARE(labelText(book, "Runs"), QStringLiteral("17"));

        // Closed from the keyboard, it comes back the same window.
        QTest::keyClick(&book, Qt::Key_Escape);
        // Escape only hides the book; the same object comes back.
        QVERIFY(!book.isVisible());
        playScore(*f, 19);
        press(statistics_design::openCareerBook.in(statistics));
        QCOMPARE(f->game.careerBook(), &book);
        // Two rows: the match played while it was hidden shows once it is opened again.
        QCOMPARE(tableNamed(book, career_book::kMatchesTable)->model()->rowCount(), 2);
    }

    // A match the book read while its bookie's call was still open (the
    // game closed at the box, and the career resumed) shows the answer once
    // it is given.
    void aCallReadWhileOpenShowsItsAnswerOnceGiven()
    {
        // A bookie's call is left open while the book reads the match, then answered; the same row
        // must then show the answer.
        StatisticsScreen& statistics = f->newCareer();
        CareerBookWindow& book = openBook(statistics);
        const QTableView& matches = *tableNamed(book, career_book::kMatchesTable);
        QString eventWhileOpen;
        // Only the call (an OkCancel box) is handled. The book is refreshed while the box is still
        // open, column 7 (Event) of the newest row is read, and Cancel is queued as the answer.
        f->dialogs.onBox = [&](const ShownBox& box) {
            if (box.buttons != Buttons::OkCancel)
                return;
            book.refresh();
            eventWhileOpen = rowTexts(matches, 0).value(7);
            f->dialogs.answers = {Answer::Cancel};
        };
        playWithDraws(*f, {drawToScore(f->game.career()->record(), 20), kNoCatch, kBookie});
        QCOMPARE(eventWhileOpen, QStringLiteral("New high score at this level, Bookie unanswered"));
        QCOMPARE(matches.model()->rowCount(), 1);
        // Still one row: the answer updates the match already read and adds no second row for it.
        QCOMPARE(rowTexts(matches, 0).value(7),
                 QStringLiteral("New high score at this level, Bookie refused"));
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
        // Three matches scored 12, 20 and 5. drawToScore reads the current record, so each draw is
        // worked out after the previous match has changed it.
        playWithDraws(*f, {drawToScore(f->game.career()->record(), 12), kOneCatch, kNoBookie});
        playWithDraws(*f, {drawToScore(f->game.career()->record(), 20), kNoCatch, kBookie});
        playWithDraws(*f, {drawToScore(f->game.career()->record(), 5), kNoCatch, kNoBookie});
        // Only the second match called the bookie, so exactly one call box was shown.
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
                              "New high score at this level, Bookie refused"}));
        QCOMPARE(rowTexts(matches, 2),
                 (QStringList{"1", "12", "1", "30", "0", "Club", "1500",
                              "New high score at this level"}));

        // The title is the player's name, an em dash and the club shown on the statistics screen.
        QCOMPARE(labelText(book, career_book::kCareerTitle),
                 QStringLiteral("Ann %1 %2").arg(QChar(0x2014)).arg(club));
        QVERIFY(
            labelText(book, career_book::kCareerState).startsWith(QStringLiteral("In play now.")));
        // Runs 12 + 20 + 5 = 37; the average is 37 / 3, shown as 12.33; the high score is 20.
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
        // With fewer than ten matches, the ten-match average is taken over all matches so far: (12
        // + 20) / 2 = 16 after the second, 37 / 3 after the third.
        const QList<QPointF> average =
            pointsOf(book, career_book::kScoresChart, QStringLiteral("Ten-match average"));
        QCOMPARE(average.size(), 3);
        QCOMPARE(average[1].y(), 16.0);
        QCOMPARE(average[2].y(), 37.0 / 3);
        // No promotion has happened yet, so the Promoted series has no points.
        QVERIFY(pointsOf(book, career_book::kScoresChart, QStringLiteral("Promoted")).isEmpty());
        QCOMPARE(pointsOf(book, career_book::kSkillChart, QStringLiteral("Skill")),
                 (QList<QPointF>{{1, 30}, {2, 30}, {3, 27}}));
        QCOMPARE(pointsOf(book, career_book::kSkillChart, QStringLiteral("Rating")),
                 (QList<QPointF>{{1, 0}, {2, 2}, {3, -1}}));
        // Each chart's accessible name is its object name, and its description counts the matches
        // drawn.
        for (const char* chart : {career_book::kScoresChart, career_book::kSkillChart}) {
            const auto* view = book.findChild<QChartView*>(QLatin1String(chart));
            QCOMPARE(view->accessibleName(), QLatin1String(chart));
            QVERIFY(view->accessibleDescription().contains(QStringLiteral("3 matches")));
        }

        const QTableView& fame = hallOfFame(book);
        QCOMPARE(fame.accessibleName(), QStringLiteral("Hall Of Fame"));
        QCOMPARE(fame.model()->rowCount(), 1);
        // The hall of fame's single row repeats the totals above; the career is in progress and
        // the last column, its end, is empty.
        QCOMPARE(
            rowTexts(fame, 0),
            (QStringList{"Ann", club, "3", "37", "12.33", "20", "0", "Club", "In progress", ""}));
    }

    // Practice and a bat are kept, each with its own signal to the book.
    void spendingIsKept()
    {
        // The balance is set to 50000 first, so both the practice and the bat can be paid for.
        StatisticsScreen& statistics = f->newCareer();
        playScore(*f, 20);
        f->game.career()->change([](CareerRecord& r) { r.balance = "50000"; });
        QSignalSpy recorded(&f->game, &Game::historyRecorded);
        press(statistics_design::openPractice.in(statistics));
        PracticeScreen& practice = *f->game.find<PracticeScreen>();
        practice_design::netsOption.in(practice)->setChecked(true);
        press(practice_design::takePractice.in(practice));
        buyBat(*f);
        // One historyRecorded for the practice and one for the bat, on top of the match played
        // before the spy was made.
        QCOMPARE(recorded.size(), 2);

        // Spending is stored in the order it happened: the practice (option 0, nets) first, then
        // the bat, bought after match 1 and stored with the balance left on screen.
        const std::vector<history::SpendingEntry> spent = store().spending(f->game.placeInPlay());
        QCOMPARE(spent.size(), std::size_t{2});
        QCOMPARE(spent[0].kind, history::SpendingEntry::Kind::Practice);
        QCOMPARE(spent[0].practiceOption, 0);
        QCOMPARE(spent[1].kind, history::SpendingEntry::Kind::Bat);
        QCOMPARE(spent[1].afterMatch, 1);
        QCOMPARE(QString::fromStdString(spent[1].balance),
                 statistics_design::balanceBox.in(statistics)->text());
    }

    // Twelve matches, which promote the player to City; the caption keeps its trailing space.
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
        // The newest row is match 12, scoring 26, at City. The row before it is still at Club, so
        // the level is recorded after each match.
        QCOMPARE(rowTexts(matches, 0).mid(0, 2), (QStringList{"12", "26"}));
        QCOMPARE(rowTexts(matches, 0)[career_book::MatchLevel], QStringLiteral("City"));
        QCOMPARE(rowTexts(matches, 0)[career_book::MatchEvent],
                 QStringLiteral("Promoted, New high score at this level"));
        QCOMPARE(rowTexts(matches, 1)[career_book::MatchLevel], QStringLiteral("Club"));
        // The promotion is marked as a single point at the match and score where it happened: (12,
        // 26).
        QCOMPARE(pointsOf(book, career_book::kScoresChart, QStringLiteral("Promoted")),
                 (QList<QPointF>{{12, 26}}));
        const QList<QPointF> average =
            pointsOf(book, career_book::kScoresChart, QStringLiteral("Ten-match average"));
        QCOMPARE(average.size(), 12);
        // The last ten scores only.
        double lastTen = 0;
        // scores.mid(2) drops the first two, which leaves the last ten: 23 + 24 + 25 + 26 + 21 +
        // 22 + 23 + 24 + 25 + 26 = 239, so the last point is 23.9.
        for (int score : scores.mid(2))
            lastTen += score;
        QCOMPARE(average.back().y(), lastTen / 10);
        QCOMPARE(labelText(book, "Level"), QStringLiteral("City"));
        QCOMPARE(rowTexts(hallOfFame(book), 0)[career_book::FameHighestLevel],
                 QStringLiteral("City"));
    }

    // The milestones follow play match by match, read the same when the
    // whole line is read afresh, agree with the log, and the hall of fame
    // lists them in the career's tooltip.
    void milestonesFollowTheLog()
    {
        // Twelve matches from 21 to 26 bring the promotion; 55 is the first fifty and the best
        // score. The 3 ends the run of scores of 10 or more, which counts 13 matches from match 1.
        StatisticsScreen& statistics = f->newCareer();
        CareerBookWindow& book = openBook(statistics);
        for (int score : {21, 22, 23, 24, 25, 26, 21, 22, 23, 24, 25, 26})
            playScore(*f, score, true);
        playScore(*f, 55);
        playScore(*f, 3);

        const QTableView& log = *tableNamed(book, career_book::kMatchesTable);
        // Row 0 is match 14 (the 3), so match 13 is row 1 and the promotion at match 12 is row 2.
        QCOMPARE(rowTexts(log, 1).mid(0, 2), (QStringList{"13", "55"}));
        QVERIFY(rowTexts(log, 2)[career_book::MatchEvent].startsWith(QStringLiteral("Promoted")));
        const QStringList expected{"12 | Promoted to City", "13 | First fifty: 55",
                                   "13 | Best score: 55",
                                   "13 | Longest run without a score under 10: 13 matches, "
                                   "from match 1"};
        // Each milestone row joined with " | ". A missing table gives an empty list, and the
        // comparison then fails.
        const auto shown = [](const QWidget& window) {
            const QTableView* table = tableNamed(window, career_book::kMilestonesTable);
            QStringList rows;
            for (int row = 0; table && row < table->model()->rowCount(); ++row)
                rows << rowTexts(*table, row).join(QStringLiteral(" | "));
            return rows;
        };
        const QTableView& milestones = *tableNamed(book, career_book::kMilestonesTable);
        QCOMPARE(milestones.accessibleName(), QStringLiteral("Milestones"));
        QCOMPARE(shown(book), expected);

        // A book opened now reads the whole line at once.
        CareerBookWindow fresh(f->game.history(), [this] { return f->game.placeInPlay(); });
        fresh.show();
        showThisCareer(fresh);
        QCOMPARE(fresh.shownCareer(), f->game.placeInPlay());
        QCOMPARE(shown(fresh), expected);

        // The hall of fame's row names them, and a match more is heard.
        const QTableView& fame = hallOfFame(book);
        // The tooltip form of each milestone: for example "12 | Promoted to City" becomes "Match
        // 12: Promoted to City", after a "Milestones:" heading, one per line.
        QStringList lines{QStringLiteral("Milestones:")};
        for (const QString& row : expected)
            lines << QStringLiteral("Match %1").arg(QString(row).replace(" | ", ": "));
        QCOMPARE(fame.model()->index(0, career_book::FameRuns).data(Qt::ToolTipRole).toString(),
                 lines.join(QLatin1Char('\n')));
        playScore(*f, 60);
        // The 60 at match 15 is a new best, and is added at the end of the player cell's tooltip.
        QVERIFY(fame.model()
                    ->index(0, career_book::FamePlayer)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .endsWith(QStringLiteral("Match 15: Best score: 60")));
    }

    // A career that ends while the book is open shows its page, with its
    // ending and totals, even from the hall of fame with another career
    // chosen; the ending's box is the game's own, shown once.
    void careerThatEndsShowsItsPage_data()
    {
        // Each row ends Bea's career in one way; the ending's text is what the state line and the
        // log must show.
        QTest::addColumn<bool>("fired");
        QTest::addColumn<QString>("ending");
        QTest::newRow("fired") << true << "Fired (Club)";
        QTest::newRow("left through Exit To Menu") << false << "Left";
    }

    // Ann plays one match and leaves; Bea plays one. The book is turned to Ann and then to the
    // hall of fame, so the end must pull it back to Bea.
    void careerThatEndsShowsItsPage()
    {
        QFETCH(bool, fired);
        QFETCH(QString, ending);
        StatisticsScreen& first = f->newCareer();
        playScore(*f, 20);
        const CareerId ann = f->game.placeInPlay();
        press(statistics_design::exitToMenu.in(first));
        StatisticsScreen& statistics = f->newCareer(QStringLiteral("Bea"));
        CareerBookWindow& book = openBook(statistics);
        playScore(*f, 30);
        const CareerId bea = f->game.placeInPlay();
        book.showCareer(ann);
        QCOMPARE(book.shownCareer(), ann);
        const QTableView& fame = hallOfFame(book);
        QCOMPARE(fame.model()->rowCount(), 2);

        // Cleared so that only the boxes of the ending itself are counted.
        f->dialogs.boxes.clear();
        if (fired) {
            // Setting matches to 30 brings the sack at the next poor match. The book counts
            // recorded matches instead, so it later shows 2, not 31.
            f->game.career()->change([](CareerRecord& c) { c.matches.set(30); });
            playScore(*f, 4);
            QCOMPARE(f->dialogs.titles().size(), 1);
        } else {
            press(statistics_design::exitToMenu.in(statistics));
            // Leaving through Exit To Menu shows no box.
            QVERIFY(f->dialogs.boxes.empty());
        }
        QCOMPARE(f->game.placeInPlay(), CareerId::None);

        // After the end the book is back on its first tab, showing Bea, the career that ended, not
        // Ann, who had been chosen.
        QCOMPARE(book.findChild<QTabWidget*>()->currentIndex(), 0);
        QCOMPARE(book.shownCareer(), bea);
        QVERIFY(labelText(book, career_book::kCareerTitle).startsWith(QStringLiteral("Bea ")));
        QVERIFY2(
            labelText(book, career_book::kCareerState).startsWith(ending + QStringLiteral(" on ")),
            qPrintable(labelText(book, career_book::kCareerState)));
        // Two matches when fired (30 and then 4); only the one match when she left.
        QCOMPARE(labelText(book, "Matches"), fired ? QStringLiteral("2") : QStringLiteral("1"));
        QCOMPARE(labelText(book, "High Score"), QStringLiteral("30"));
        QVERIFY(rowTexts(*tableNamed(book, career_book::kMatchesTable), 0)[career_book::MatchEvent]
                    .endsWith(ending));
        const QTableView& milestones = *tableNamed(book, career_book::kMilestonesTable);
        // The first milestone is match 1's best score of 30; the 4 at the sack adds none.
        QCOMPARE(rowTexts(milestones, 0), (QStringList{"1", "Best score: 30"}));
    }

    // prepare picks how the career ends; matches is how many the hall of fame then counts: only
    // the first when the player leaves, and the first plus the ending match otherwise.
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

        // A reference: the drawToScore calls below read the record as the case has just changed
        // it.
        const CareerRecord& r = f->game.career()->record();
        switch (prepare) {
        case 0: press(statistics_design::exitToMenu.in(statistics)); break;
        case 1:
            f->game.career()->change([](CareerRecord& c) { c.matches.set(30); });
            playScore(*f, 4);
            break;
        case 2:
            // A captain with 200 matches behind him, so the next match ends in retirement.
            f->game.career()->change([](CareerRecord& c) {
                c.level = kCaptainLevel;
                c.caption = "Level : Country";
                c.matches.set(200);
            });
            playWithDraws(*f, {drawToScore(r, 20), kNoCatch});
            break;
        case 3: playWithDraws(*f, {drawToScore(r, 20), kNoCatch, kBookie, kGuilty}); break;
        case 4:
            // With skill at "1", the next match ends the career with skill exhausted.
            f->game.career()->change([](CareerRecord& c) { c.skill = "1"; });
            playWithDraws(*f, {kQuietDraw, kNoCatch, kNoBookie});
            break;
        case 5:
            // A bat at 5% and no money to replace it: the match ends in "Bat worn out, Game over".
            f->game.career()->change([](CareerRecord& c) {
                c.batPercentage = "5";
                c.balance = "0";
            });
            playWithDraws(*f, {kQuietDraw, kNoCatch});
            break;
        }
        // Every way of ending leaves the menu on show and no career in play.
        QVERIFY(!f->game.find<StatisticsScreen>());
        QVERIFY(f->shown<MenuScreen>());
        QCOMPARE(f->game.placeInPlay(), CareerId::None);

        // The book still shows the career that ended, with its ending.
        QCOMPARE(book.shownCareer(), first);
        QVERIFY(
            labelText(book, career_book::kCareerState).startsWith(ending + QStringLiteral(" on ")));
        // The ending shows with the last match.
        const QString lastEvent =
            rowTexts(*tableNamed(book, career_book::kMatchesTable), 0)[career_book::MatchEvent];
        QVERIFY2(lastEvent.endsWith(ending), qPrintable(lastEvent));
        if (prepare == 5)
            QCOMPARE(lastEvent, QStringLiteral("Bat worn out, Game over (Club)"));
        // Still the only row, and it has an end time, because a career that ended has one.
        const QTableView& fame = hallOfFame(book);
        QCOMPARE(fame.model()->rowCount(), 1);
        QCOMPARE(rowTexts(fame, 0)[career_book::FameEnding], ending);
        QCOMPARE(rowTexts(fame, 0)[career_book::FameMatches], QString::number(matches));
        QVERIFY(!rowTexts(fame, 0)[career_book::FameEnded].isEmpty());

        // A new career: both listed, the new one in progress and on show.
        f->newCareer(QStringLiteral("Bea"));
        playScore(*f, 30);
        QCOMPARE(fame.model()->rowCount(), 2);
        // Sorted before comparing, because the hall of fame's row order depends on its sort and
        // not on when each career began.
        QStringList endings = columnTexts(fame, career_book::FameEnding);
        endings.sort();
        QStringList expected{ending, QStringLiteral("In progress")};
        expected.sort();
        QCOMPARE(endings, expected);
        QCOMPARE(columnTexts(fame, career_book::FamePlayer).count(QStringLiteral("Bea")), 1);
        // Back on the first tab, the new career in play is on show, not the one that ended.
        showThisCareer(book);
        QVERIFY(book.shownCareer() != first);
        QVERIFY(labelText(book, career_book::kCareerTitle).startsWith(QStringLiteral("Bea ")));
    }

    // A saved game of a career the rules ended goes on as a row of its own:
    // marked, and its tooltip says whose career it parted from and where.
    void aCareerGoingOnBesideAnotherIsMarkedWithWhereItParted()
    {
        // Saved after two matches (20 and 24), then fired. Loading the save goes on as a second
        // row beside the fired career.
        StatisticsScreen& statistics = f->newCareer();
        playScore(*f, 20);
        playScore(*f, 24);
        const QString file = f->inFolder(QStringLiteral("two.gam"));
        QCOMPARE(f->saveAs(statistics, file), QStringLiteral("Game saved"));
        const QString club = statistics_design::teamBox.in(statistics)->text();
        f->game.career()->change([](CareerRecord& c) { c.matches.set(30); });
        playScore(*f, 4);  // fired
        QCOMPARE(f->game.placeInPlay(), CareerId::None);

        f->dialogs.files = {file};
        press(menu_design::loadGame.in(*f->game.find<MenuScreen>()));
        CareerBookWindow& book = openBook(*f->game.find<StatisticsScreen>());
        const QTableView& fame = hallOfFame(book);
        QCOMPARE(fame.model()->rowCount(), 2);
        QStringList players = columnTexts(fame, career_book::FamePlayer);
        players.sort();
        // Sorted, because the row order follows the sort; the career that goes on is marked with a
        // sign before the name.
        QCOMPARE(players, (QStringList{QStringLiteral("Ann"), QStringLiteral("\u21AA Ann")}));
        for (int row = 0; row < 2; ++row) {
            const QModelIndex player = fame.model()->index(row, career_book::FamePlayer);
            const QString tip = player.data(Qt::ToolTipRole).toString();
            // Only the row that goes on says where it parted: Ann's club, when that career began,
            // and its match 2, the point of the save.
            if (player.data().toString() == QStringLiteral("Ann"))
                QVERIFY2(!tip.contains(QStringLiteral("beside")), qPrintable(tip));
            else
                QVERIFY2(tip.startsWith(
                             QStringLiteral("Goes on beside Ann's career (%1, began ").arg(club))
                             && tip.contains(QStringLiteral(") from its match 2: ")),
                         qPrintable(tip));
        }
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
        // Leaving marks the career Left in the store.
        QCOMPARE(store().career(saved)->ending, history::Ending::Left);

        f->dialogs.files = {path};
        press(menu_design::loadGame.in(*f->game.find<MenuScreen>()));
        // Loading the file in the same game's history resumes the same career instead of making a
        // new one, and it is in progress again.
        QCOMPARE(f->game.placeInPlay(), saved);
        playScore(*f, 18);
        CareerBookWindow& book = openBook(statistics());
        const QTableView& fame = hallOfFame(book);
        QCOMPARE(fame.model()->rowCount(), 1);
        // Three matches with 20 + 24 + 18 = 62 runs: the match after loading adds to the career
        // the file came from.
        QCOMPARE(rowTexts(fame, 0)[career_book::FameMatches], QStringLiteral("3"));
        QCOMPARE(rowTexts(fame, 0)[career_book::FameRuns], QStringLiteral("62"));
        QCOMPARE(rowTexts(fame, 0)[career_book::FameEnding], QStringLiteral("In progress"));
        showThisCareer(book);
        QCOMPARE(columnTexts(*tableNamed(book, career_book::kMatchesTable), 0),
                 (QStringList{"3", "2", "1"}));

        // Another game's history never saw the file: it begins a career
        // continued from it, which counts the matches the file holds.
        GameInFolder other;
        other.dialogs.files = {path};
        // The second game's own menu screen is shown, and its Load Game is clicked.
        QTest::mouseClick(menu_design::loadGame.in(other.game.show<MenuScreen>()), Qt::LeftButton);
        other.game.showCareerBook();
        const QWidget& otherBook = *other.game.careerBook();
        // The second history counts the two matches in the file, but its log has none of them,
        // since it never recorded them.
        QCOMPARE(rowTexts(hallOfFame(otherBook), 0)[career_book::FameMatches], QStringLiteral("2"));
        showThisCareer(otherBook);
        QVERIFY(labelText(otherBook, career_book::kCareerState)
                    .contains(QStringLiteral("continued from a saved game")));
        QCOMPARE(tableNamed(otherBook, career_book::kMatchesTable)->model()->rowCount(), 0);
    }

    void choosingAFinishedCareerShowsIt()
    {
        // Ann plays 20 and 22 and leaves; Bea plays 9. The book opens on Bea, so the back button
        // stays hidden.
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
        QCOMPARE(tabs->currentWidget()->objectName(), QLatin1String(career_book::kHallOfFamePage));
        QTableView* fame = tableNamed(book, career_book::kHallOfFameTable);
        fame->setFocus();
        // Ctrl+Home goes to the first row. Under the default sort by runs, most first, that is Ann
        // with 42 runs against Bea's 9.
        QTest::keyClick(fame, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(rowTexts(*fame, fame->currentIndex().row())[0], QStringLiteral("Ann"));
        QTest::keyClick(fame, Qt::Key_Return);
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(labelText(book, career_book::kCareerTitle).startsWith(QStringLiteral("Ann ")));
        QVERIFY(labelText(book, career_book::kCareerState).startsWith(QStringLiteral("Left on ")));
        QCOMPARE(tableNamed(book, career_book::kMatchesTable)->model()->rowCount(), 2);
        // The back button shows only while a career other than the one in play is on show.
        QVERIFY(back->isVisible());

        // Play goes on meanwhile; the chosen career stays on show.
        playScore(*f, 11);
        // A match of Bea's does not turn the book away from the career the player chose.
        QVERIFY(labelText(book, career_book::kCareerTitle).startsWith(QStringLiteral("Ann ")));
        book.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&book));
        // Alt+C brings back the career in play. Bea's log then holds her two matches, 9 and 11.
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
        // Runs: Cal 9, Ann 40 + 40 + 25 = 105, Bea 10.
        careerOf(QStringLiteral("Cal"), {9});
        press(statistics_design::exitToMenu.in(statistics()));
        careerOf(QStringLiteral("Ann"), {40, 40, 25});
        press(statistics_design::exitToMenu.in(statistics()));
        careerOf(QStringLiteral("Bea"), {10});
        CareerBookWindow& book = openBook(statistics());
        QTableView& fame = hallOfFame(book);

        // Most runs first: 105, 10, 9 (as text, 9 would lead).
        QCOMPARE(columnTexts(fame, career_book::FameRuns), (QStringList{"105", "10", "9"}));
        QCOMPARE(fame.horizontalHeader()->sortIndicatorSection(), int(career_book::FameRuns));

        // Sort by the player, A to Z, from the keyboard alone.
        QVERIFY(QTest::qWaitForWindowActive(&book));
        QTest::keyClick(&book, Qt::Key_H, Qt::AltModifier);
        // Alt+B puts the focus on the column box, and Home picks its first entry, the player.
        // Alt+O goes to the order box, where End picks its last entry, which the header check
        // below shows as ascending.
        QTest::keyClick(&book, Qt::Key_B, Qt::AltModifier);
        auto* column = book.findChild<QComboBox*>(QLatin1String(career_book::kSortColumn));
        QCOMPARE(QApplication::focusWidget(), column);
        QTest::keyClick(column, Qt::Key_Home);
        QTest::keyClick(&book, Qt::Key_O, Qt::AltModifier);
        auto* order = book.findChild<QComboBox*>(QLatin1String(career_book::kSortOrder));
        QCOMPARE(QApplication::focusWidget(), order);
        QTest::keyClick(order, Qt::Key_End);
        QCOMPARE(columnTexts(fame, career_book::FamePlayer), (QStringList{"Ann", "Bea", "Cal"}));
        // Tab from the order box goes straight to the table.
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
        const QString plainFile = plainFileIn(dir);
        QVERIFY(!plainFile.isEmpty());
        // The game is replaced by one whose history sits below a plain file, so the history cannot
        // be made.
        f = std::make_unique<GameInFolder>(plainFile + QStringLiteral("/careers.sqlite"));

        StatisticsScreen& statistics = f->newCareer();
        playScore(*f, 12);
        QCOMPARE(statistics_design::matchesBox.in(statistics)->text(), QStringLiteral("1"));
        // Play goes on as usual: the only box is the high score's, with no box about the history.
        QCOMPARE(f->dialogs.titles(), QStringList{"Battenley"});  // the high score, nothing else
        QVERIFY(!store().keeping());
        CareerBookWindow& book = openBook(statistics);
        const QString status = labelText(book, career_book::kHistoryStatus);
        QVERIFY(book.findChild<QLabel*>(QLatin1String(career_book::kHistoryStatus))->isVisible());
        QVERIFY2(status.startsWith(QStringLiteral("The career history is not being kept: ")),
                 qPrintable(status));
        // The status names the path in the platform's own separators, and the tabs are hidden
        // while there is nothing to show.
        QVERIFY2(status.contains(QDir::toNativeSeparators(plainFile)), qPrintable(status));
        QVERIFY(!book.findChild<QTabWidget*>()->isVisible());
    }

    void damagedHistoryIsToldOnce()
    {
        // The history file is overwritten with 8192 bytes of 'x', so it cannot be read as a
        // database.
        QFile damaged(f->historyPath);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(8192, 'x'));
        damaged.close();

        StatisticsScreen& statistics = f->newCareer();
        playScore(*f, 20);
        // The history is still being kept after the damage.
        QVERIFY(store().keeping());
        CareerBookWindow& book = openBook(statistics);
        const auto* status = book.findChild<QLabel*>(QLatin1String(career_book::kHistoryStatus));
        QVERIFY(status->isVisible());
        // The status says the damaged file was put aside; exactly one "careers.sqlite.damaged-*"
        // file lies in the folder; and the match went into the new history.
        QVERIFY2(status->text().contains(QStringLiteral("put aside")), qPrintable(status->text()));
        // The store's notice is emptied once the book has shown it.
        QVERIFY(store().notice().isEmpty());
        QCOMPARE(QDir(f->historyFolder.path())
                     .entryList({QStringLiteral("careers.sqlite.damaged-*")}, QDir::Files)
                     .size(),
                 1);
        QCOMPARE(tableNamed(book, career_book::kMatchesTable)->model()->rowCount(), 1);

        book.close();
        press(statistics_design::openCareerBook.in(statistics));
        // After the book is closed and opened again, the message no longer shows, so it is told
        // only once.
        QVERIFY(!status->isVisible());
    }

    // The history is never consulted: boxes, statistics and saved bytes are
    // the same whether or not it is kept.
    void careerPlaysTheSameWithABrokenHistory()
    {
        // The first run keeps its history: one career, fired, with highest level 1.
        const Transcript kept = playWholeCareer(*f);
        QVERIFY(store().keeping());
        const std::vector<history::CareerSummary> fame = store().hallOfFame();
        QCOMPARE(fame.size(), std::size_t{1});
        QCOMPARE(fame[0].ending, history::Ending::Fired);
        QCOMPARE(fame[0].highestLevel, 1);

        QTemporaryDir dir;
        const QString plainFile = plainFileIn(dir);
        QVERIFY(!plainFile.isEmpty());
        // The second run's history path lies below a plain file, so nothing is kept.
        auto broken = std::make_unique<GameInFolder>(plainFile + QStringLiteral("/careers.sqlite"));
        const Transcript unkept = playWholeCareer(*broken);
        QVERIFY(!broken->game.history().store().keeping());

        // These checks make sure the transcript really holds a whole career, so the equal
        // comparisons below are not between empty lists.
        QVERIFY(kept.boxes.size() > 10);
        QVERIFY(kept.boxes.filter(QStringLiteral("You Have Been Selected")).size() == 1);
        QVERIFY(kept.boxes.filter(QStringLiteral("Fired")).size() == 1);
        QCOMPARE(unkept.boxes, kept.boxes);
        QCOMPARE(unkept.fields, kept.fields);
        QCOMPARE(unkept.saved, kept.saved);
        // The saved bytes begin with the save format's quoted header; both games end on the menu.
        QVERIFY(kept.saved.startsWith("\"Battenley Save Game\""));
        QVERIFY(broken->shown<MenuScreen>() && f->shown<MenuScreen>());
    }

    // The splash goes up first; the history opens once it is drawn and
    // closes the careers an earlier run left open.
    void historyOpensAfterTheSplashAndClosesOldCareers()
    {
        CareerId earlier = CareerId::None;
        {
            // Opened directly on the game's history path and destroyed at the end of the block, so
            // the career it begins is left open before the game starts.
            history::HistoryStore before(f->historyPath);
            earlier = before.beginCareer({"Old", "", "", ""}, CareerRecord{});
        }
        f->game.start();
        SplashScreen* splash = f->game.find<SplashScreen>();
        QVERIFY(splash && splash->isVisible());
        // The splash is shown before the history is open, and the history opens once events run.
        QVERIFY(!f->game.history().isOpen());
        QTRY_VERIFY(f->game.history().isOpen());
        // The splash timer is stopped so the splash does not move on to the next screen while the
        // check below is made.
        splash_design::splashTimer.in(*splash)->stop();
        // The career from the earlier run is closed as Left.
        QCOMPARE(store().career(earlier)->ending, history::Ending::Left);
    }

    // Every text the book shows reaches a screen reader: the figures with
    // their names, the title, the state and the history's message.
    void screenReadersHearEveryText()
    {
        StatisticsScreen& data = f->newCareer();
        CareerBookWindow& book = openBook(data);
        // Before any match, each figure is heard with its name: "Runs: 0".
        QCOMPARE(heard(labelNamed(book, "Runs")), QStringLiteral("Runs: 0"));
        playScore(*f, 12);
        playScore(*f, 25);
        // 12 + 25 = 37 runs in 2 matches, an average of 18.50.
        for (auto [field, value] : {std::pair{"Matches", "2"},
                                    {"Runs", "37"},
                                    {"Average", "18.50"},
                                    {"Fifties", "0"},
                                    {"Hundreds", "0"},
                                    {"High Score", "25"},
                                    {"Level", "Club"}})
            QCOMPARE(heard(labelNamed(book, field)),
                     QStringLiteral("%1: %2").arg(QLatin1String(field), QLatin1String(value)));
        for (const char* text : {career_book::kCareerTitle, career_book::kCareerState}) {
            QVERIFY(!labelText(book, text).isEmpty());
            // labelText turns no-break spaces into plain ones, so this also checks that the screen
            // reader hears plain spaces.
            QCOMPARE(heard(labelNamed(book, text)), labelText(book, text));
        }
        QVERIFY(heard(labelNamed(book, career_book::kCareerState))
                    .startsWith(QStringLiteral("In play now. Began ")));
        // The charts keep their names and descriptions.
        const auto* scores = book.findChild<QChartView*>(QLatin1String(career_book::kScoresChart));
        QCOMPARE(heard(scores), QStringLiteral("Scores"));
        QVERIFY(QAccessible::queryAccessibleInterface(const_cast<QChartView*>(scores))
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral("2 matches")));

        QTemporaryDir dir;
        const QString plainFile = plainFileIn(dir);
        QVERIFY(!plainFile.isEmpty());
        // A game whose history cannot be kept, so that its status message can be heard.
        f = std::make_unique<GameInFolder>(plainFile + QStringLiteral("/careers.sqlite"));
        CareerBookWindow& unkept = openBook(f->newCareer());
        const QString status = heard(labelNamed(unkept, career_book::kHistoryStatus));
        QVERIFY2(status.startsWith(QStringLiteral("The career history is not being kept: ")),
                 qPrintable(status));
        QCOMPARE(status, labelText(unkept, career_book::kHistoryStatus));
    }

    // Following play, the book adds a row and a point for each match; only
    // the page on show changes, and the other catches up when shown.
    void aMatchIsOneMoreRowOnThePageOnShow()
    {
        StatisticsScreen& data = f->newCareer();
        playScore(*f, 20);
        CareerBookWindow& book = openBook(data);
        QTableView& matches = *tableNamed(book, career_book::kMatchesTable);
        QTableView& fame = *tableNamed(book, career_book::kHallOfFameTable);
        // Spies on both tables' models: a match must insert rows or change data, not reset the
        // model.
        QSignalSpy matchesReset(matches.model(), &QAbstractItemModel::modelReset);
        QSignalSpy matchRows(matches.model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy fameReset(fame.model(), &QAbstractItemModel::modelReset);
        QSignalSpy fameChanged(fame.model(), &QAbstractItemModel::dataChanged);
        playScore(*f, 31);
        playScore(*f, 7);
        QCOMPARE(matchesReset.size(), 0);
        // Two matches give two row insertions and no reset; the scores go 20, 31, 7.
        QCOMPARE(matchRows.size(), 2);
        QCOMPARE(columnTexts(matches, career_book::MatchScore), (QStringList{"7", "31", "20"}));
        QCOMPARE(pointsOf(book, career_book::kScoresChart, QStringLiteral("Score")),
                 (QList<QPointF>{{1, 20}, {2, 31}, {3, 7}}));
        // The hall of fame was not on show: untouched until it is.
        QCOMPARE(fameReset.size() + fameChanged.size(), 0);
        QCOMPARE(hallOfFame(book).model()->rowCount(), 1);
        // Once shown it has caught up: 20 + 31 + 7 = 58 runs.
        QCOMPARE(rowTexts(fame, 0)[career_book::FameRuns], QStringLiteral("58"));

        // On show, a match changes the one row of its career.
        fameReset.clear();
        fameChanged.clear();
        // A new spy, because matchRows has already counted the two earlier insertions.
        QSignalSpy careerRows(matches.model(), &QAbstractItemModel::rowsInserted);
        playScore(*f, 12);
        QCOMPARE(fameReset.size(), 0);
        // With the hall of fame on show, a match changes only its career's row: one dataChanged,
        // and runs become 58 + 12 = 70.
        QCOMPARE(fameChanged.size(), 1);
        QCOMPARE(rowTexts(fame, 0)[career_book::FameRuns], QStringLiteral("70"));
        // The match log was off show, so no rows were inserted until This Career is shown again.
        QCOMPARE(careerRows.size(), 0);
        showThisCareer(book);
        QCOMPARE(columnTexts(matches, career_book::MatchScore),
                 (QStringList{"12", "7", "31", "20"}));
        QCOMPARE(labelText(book, "Runs"), QStringLiteral("70"));
    }

    // The log tells the whole story: practice and bats between the matches
    // (the drops in the balance), and a score below nought on the chart too.
    void practiceBatsAndNegativeScoresInTheLog()
    {
        StatisticsScreen& data = f->newCareer();
        CareerBookWindow& book = openBook(data);
        playScore(*f, 20);
        // 50000 is enough for both purchases: 50000 - 10000 (nets) - 4000 (bat) = 36000 left after
        // the bat.
        f->game.career()->change([](CareerRecord& r) { r.balance = "50000"; });
        press(statistics_design::openPractice.in(data));
        PracticeScreen& practice = *f->game.find<PracticeScreen>();
        practice_design::netsOption.in(practice)->setChecked(true);
        press(practice_design::takePractice.in(practice));
        buyBat(*f);
        playScore(*f, 15);

        const QTableView& matches = *tableNamed(book, career_book::kMatchesTable);
        QCOMPARE(columnTexts(matches, career_book::MatchEvent),
                 (QStringList{"", "New bat for Rs. 4000", "Nets practice for Rs. 10000, skill +2",
                              "New high score at this level"}));
        // Purchases are rows with no match number and no score, placed between the matches they
        // came between, newest first.
        QCOMPARE(columnTexts(matches, career_book::MatchNumber), (QStringList{"2", "", "", "1"}));
        const QStringList bat = rowTexts(matches, 1);
        QCOMPARE(bat[career_book::MatchBalance], QStringLiteral("36000"));
        QCOMPARE(bat[career_book::MatchScore], QString());

        // A score below nought (a hand-made record can hold one): listed and drawn.
        CareerRecord after = f->game.career()->record();
        // Written straight to the store, without going through the rules, so the book has to be
        // refreshed by hand to read it.
        after.matchScore = "-6";
        QVERIFY(store().recordMatch(f->game.placeInPlay(), after, MatchEvents{}, PressEnd::Played));
        book.refresh();
        QCOMPARE(rowTexts(matches, 0)[career_book::MatchScore], QStringLiteral("-6"));
        const auto* view = book.findChild<QChartView*>(QLatin1String(career_book::kScoresChart));
        const auto* runs = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).first());
        // The runs axis goes down to at least -6, so the point is drawn inside the chart.
        QVERIFY2(runs->min() <= -6, qPrintable(QString::number(runs->min())));
        QCOMPARE(pointsOf(book, career_book::kScoresChart, QStringLiteral("Score")).back(),
                 QPointF(3, -6));
    }

    // A career left before its first match was never played: not listed,
    // and not shown.
    void careerLeftBeforeItsFirstMatchIsNotListed()
    {
        f->newCareer(QStringLiteral("Ann"));
        playScore(*f, 20);
        press(statistics_design::exitToMenu.in(statistics()));
        StatisticsScreen& data = f->newCareer(QStringLiteral("Bea"));
        CareerBookWindow& book = openBook(data);
        // In play, it is listed and shown, with no matches yet.
        QVERIFY(labelText(book, career_book::kCareerTitle).startsWith(QStringLiteral("Bea ")));
        // While it is in play, Bea's career is listed even with no match played: 2 rows.
        QCOMPARE(hallOfFame(book).model()->rowCount(), 2);
        press(statistics_design::exitToMenu.in(data));
        // After she leaves with no match played, only Ann is listed.
        QCOMPARE(columnTexts(hallOfFame(book), career_book::FamePlayer), QStringList{"Ann"});
        book.close();
        f->game.showCareerBook();
        showThisCareer(book);
        // Opened again, the book shows Ann, the only career that was played.
        QVERIFY(labelText(book, career_book::kCareerTitle).startsWith(QStringLiteral("Ann ")));
        QCOMPARE(columnTexts(hallOfFame(book), career_book::FamePlayer), QStringList{"Ann"});
    }

    // The first tab says whose career it shows when it is not the one in play.
    void firstTabNamesACareerNotInPlay()
    {
        f->newCareer(QStringLiteral("Ann"));
        playScore(*f, 20);
        press(statistics_design::exitToMenu.in(statistics()));
        StatisticsScreen& data = f->newCareer(QStringLiteral("Bea"));
        playScore(*f, 9);
        CareerBookWindow& book = openBook(data);
        auto* tabs = book.findChild<QTabWidget*>();
        // The ampersand is the tab's mnemonic.
        QCOMPARE(tabs->tabText(0), QStringLiteral("&This Career"));
        QTableView& fame = hallOfFame(book);
        fame.setFocus();
        // Row 0 is Ann (20 runs against Bea's 9, most runs first); Enter on it shows her career on
        // the first tab.
        fame.selectRow(0);
        QCOMPARE(rowTexts(fame, 0)[0], QStringLiteral("Ann"));
        QTest::keyClick(&fame, Qt::Key_Return);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(0), QStringLiteral("&The Career of Ann"));
        press(book.findChild<QPushButton*>(QLatin1String(career_book::kBackToCurrent)));
        QCOMPARE(tabs->tabText(0), QStringLiteral("&This Career"));
        // Between careers the one last played is shown, and named.
        press(statistics_design::exitToMenu.in(data));
        // After leaving, no career is in play, so the tab names Bea, the career last played.
        QCOMPARE(tabs->tabText(0), QStringLiteral("&The Career of Bea"));
    }

    // The arrow on the heading, the boxes and a first click on another
    // heading all agree.
    void headingAndOrderBoxAgree()
    {
        f->newCareer(QStringLiteral("Cal"));
        playScore(*f, 9);
        press(statistics_design::exitToMenu.in(statistics()));
        f->newCareer(QStringLiteral("Ann"));
        playScore(*f, 40);
        CareerBookWindow& book = openBook(statistics());
        QTableView& fame = hallOfFame(book);
        QHeaderView& header = *fame.horizontalHeader();
        auto* order = book.findChild<QComboBox*>(QLatin1String(career_book::kSortOrder));
        auto* column = book.findChild<QComboBox*>(QLatin1String(career_book::kSortColumn));
        // The default is descending, shown both by the arrow and in the order box.
        QVERIFY(header.isSortIndicatorShown());
        QCOMPARE(header.sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(order->currentText(), QStringLiteral("Descending"));

        // The arrow points the way the figures go: down while descending,
        // drawn as the style draws an arrow down.
        const auto arrow = [&](const QStyle& style, QStyleOptionHeader::SortIndicator way) {
            // Draws the style's header arrow for one indicator into a white 24 by 24 image, so
            // that two arrows can be compared pixel for pixel.
            QImage image(24, 24, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            QStyleOptionHeader option;
            option.initFrom(&header);
            option.rect = image.rect();
            option.sortIndicator = way;
            style.drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &option, &painter, &header);
            return image;
        };
        // What Qt hands the style for a descending sort, and a downward arrow.
        const QImage descending = arrow(*header.style(), QStyleOptionHeader::SortUp);
        // The header's style must draw what Qt passes for a descending sort (SortUp) as the
        // application style draws SortDown, and unlike its SortUp.
        QCOMPARE(descending, arrow(*QApplication::style(), QStyleOptionHeader::SortDown));
        QVERIFY(descending != arrow(*QApplication::style(), QStyleOptionHeader::SortUp));

        // A first click on "Player" sorts the way the box says: descending.
        const auto clickHeading = [&](int section) {
            // Clicks the middle of a section in the header viewport's coordinates, so the result
            // does not depend on how far the header is scrolled.
            QTest::mouseClick(
                header.viewport(), Qt::LeftButton, {},
                QPoint(header.sectionViewportPosition(section) + header.sectionSize(section) / 2,
                       header.height() / 2));
        };
        clickHeading(career_book::FamePlayer);
        QCOMPARE(header.sortIndicatorSection(), int(career_book::FamePlayer));
        QCOMPARE(header.sortIndicatorOrder(), Qt::DescendingOrder);
        // Descending by player: Cal before Ann.
        QCOMPARE(columnTexts(fame, career_book::FamePlayer), (QStringList{"Cal", "Ann"}));
        QCOMPARE(column->currentText(), QStringLiteral("Player"));
        QCOMPARE(order->currentText(), QStringLiteral("Descending"));
        // Ascending in the box: a first click on "Runs" sorts ascending.
        order->setCurrentIndex(1);
        QCOMPARE(columnTexts(fame, career_book::FamePlayer), (QStringList{"Ann", "Cal"}));
        // With the box at ascending, a first click on Runs sorts ascending: 9, then 40.
        clickHeading(career_book::FameRuns);
        QCOMPARE(header.sortIndicatorOrder(), Qt::AscendingOrder);
        QCOMPARE(columnTexts(fame, career_book::FameRuns), (QStringList{"9", "40"}));
        QCOMPARE(order->currentText(), QStringLiteral("Ascending"));
        // The second click turns it round, and the box with it.
        clickHeading(career_book::FameRuns);
        // The second click reverses it to 40, 9, and the box follows.
        QCOMPARE(columnTexts(fame, career_book::FameRuns), (QStringList{"40", "9"}));
        QCOMPARE(order->currentText(), QStringLiteral("Descending"));
    }

    void placedBesideTheGameWhereThereIsRoom_data()
    {
        // Each row gives the game's window rectangles on a 1600 by 1000 screen and where a book
        // that wants 1040 by 760, and needs at least 600 by 460, must go.
        QTest::addColumn<QList<QRect>>("game");
        QTest::addColumn<QRect>("expected");
        const QRect statistics(0, 0, 600, 500);
        // A 600-wide game leaves 1000 on the right, so the book takes that width at x = 600 with
        // its wanted height.
        QTest::newRow("room on the right") << QList<QRect>{statistics} << QRect(600, 0, 1000, 760);
        QTest::newRow("room on the left")
            << QList<QRect>{statistics.translated(1000, 0)} << QRect(0, 0, 1000, 760);
        QTest::newRow("narrower, beside it")
            << QList<QRect>{QRect(0, 0, 1000, 600)} << QRect(1000, 0, 600, 760);
        // A game 1000 by 500 leaves 600 on the right but the full width and 500 below; below wins,
        // with the book at 1040 by 500.
        QTest::newRow("the side with more room")
            << QList<QRect>{QRect(0, 0, 1000, 500)} << QRect(0, 500, 1040, 500);
        QTest::newRow("below, when the game is wide")
            << QList<QRect>{QRect(0, 0, 1600, 300)} << QRect(0, 300, 1040, 700);
        // The two windows reach x = 800 together, which leaves 800 on the right.
        QTest::newRow("two windows, beside both")
            << QList<QRect>{statistics, QRect(100, 100, 700, 400)} << QRect(800, 0, 800, 760);
        // No side has room: the book at its least size goes to the bottom-right corner, where it
        // covers least of the game.
        QTest::newRow("no room: covering least")
            << QList<QRect>{QRect(200, 100, 1000, 700)} << QRect(1000, 540, 600, 460);
        QTest::newRow("no room: smaller where that covers less")
            << QList<QRect>{QRect(300, 200, 1000, 600)} << QRect(0, 0, 600, 460);
        // With no game window it is centred: (1600 - 1040) / 2 = 280 and (1000 - 760) / 2 = 120.
        QTest::newRow("no game window: centred") << QList<QRect>{} << QRect(280, 120, 1040, 760);
    }

    void placedBesideTheGameWhereThereIsRoom()
    {
        QFETCH(QList<QRect>, game);
        QFETCH(QRect, expected);
        const QRect screen(0, 0, 1600, 1000);
        const QRect placed =
            career_book::placeBeside(screen, game, QSize(1040, 760), QSize(600, 460));
        QCOMPARE(placed, expected);
        // Whatever the case, the book stays within the screen.
        QVERIFY(screen.contains(placed));
    }

    // The book opens beside the statistics screen, and where the player
    // left it, at the size and on the page, in the next run.
    void placeSizeAndPageKeptAcrossRuns()
    {
        StatisticsScreen& data = f->newCareer();
        playScore(*f, 20);
        CareerBookWindow& book = openBook(data);
        // The small test screen has no room beside the statistics screen:
        // the book leaves part of it uncovered (centred, it covered it all).
        const QRect covered = book.frameGeometry().intersected(data.frameGeometry());
        // Compared in 64 bits: the book covers less than the statistics screen's whole area, and
        // lies within the available screen.
        QVERIFY(qint64{covered.width()} * covered.height() < qint64{data.width()} * data.height());
        QVERIFY(book.screen()->availableGeometry().contains(book.frameGeometry()));

        showPage(book, career_book::kHallOfFamePage);
        // A place and size the player might choose: at (40, 30), 20 by 10 larger than the least
        // size, with the hall of fame on show.
        const QRect left(QPoint(40, 30), book.minimumSize() + QSize(20, 10));
        book.setGeometry(left);
        book.close();

        // The next run: a new game over the same settings.
        f = std::make_unique<GameInFolder>();
        CareerBookWindow& again = openBook(f->newCareer());
        QCOMPARE(again.geometry(), left);
        QCOMPARE(again.findChild<QTabWidget*>()->currentWidget()->objectName(),
                 QLatin1String(career_book::kHallOfFamePage));
    }

    // At its least size nothing is cut off: both charts whole, side by
    // side, and the outlook whole on its own page; when it grows, the room
    // goes to the charts and the log.
    void usableAtItsLeastSizeAndGrowsWhereItMatters()
    {
        StatisticsScreen& data = f->newCareer();
        playScore(*f, 20);
        CareerBookWindow& book = openBook(data);
        // Waited for, because the window system may apply the resize later.
        book.resize(book.minimumSize());
        QTRY_COMPARE(book.size(), book.minimumSize());
        QVERIFY(book.minimumSize().width() <= 760 && book.minimumSize().height() <= 600);
        const auto placeOf = [&](const QWidget* widget) {
            return QRect(widget->mapTo(&book, QPoint()), widget->size());
        };
        const auto* scores = book.findChild<QChartView*>(QLatin1String(career_book::kScoresChart));
        const auto* skill = book.findChild<QChartView*>(QLatin1String(career_book::kSkillChart));
        // At least size the two charts sit side by side without overlapping, each inside the book
        // and at least 150 high.
        QVERIFY(!placeOf(scores).intersects(placeOf(skill)));
        for (const QChartView* view : {scores, skill}) {
            QVERIFY2(book.rect().contains(placeOf(view)), qPrintable(view->objectName()));
            QVERIFY2(view->width() >= view->minimumWidth() && view->height() >= 150,
                     qPrintable(view->objectName()));
        }
        showPage(book, career_book::kOutlookPanel);
        QVERIFY(book.outlook().isVisible());
        QVERIFY(book.rect().contains(placeOf(&book.outlook())));
        showThisCareer(book);

        const auto heightOf = [&](const char* name) {
            return book.findChild<QWidget*>(QLatin1String(name))->height();
        };
        const int title = heightOf(career_book::kCareerTitle);
        const int summary = heightOf(career_book::kSummary);
        const int chartHeight = heightOf(career_book::kScoresChart);
        const QTableView& log = *tableNamed(book, career_book::kMatchesTable);
        const int logHeight = log.height();
        // The log is still tall enough for four rows.
        QVERIFY(logHeight >= 4 * log.verticalHeader()->defaultSectionSize());
        // 300 pixels more each way: the title and summary keep their height, while the charts and
        // the log take the room.
        book.resize(book.width() + 300, book.height() + 300);
        QTRY_COMPARE(book.height(), book.minimumSize().height() + 300);
        QCOMPARE(heightOf(career_book::kCareerTitle), title);
        QCOMPARE(heightOf(career_book::kSummary), summary);
        QVERIFY(heightOf(career_book::kScoresChart) > chartHeight + 100);
        QVERIFY(log.height() > logHeight + 50);
    }

    // The state line breaks between sentences, never inside a date or a
    // phrase; a screen reader hears plain spaces.
    void stateLineNeverWrapsInsideADate()
    {
        StatisticsScreen& data = f->newCareer();
        playScore(*f, 20);
        CareerBookWindow& book = openBook(data);
        const QString state = labelNamed(book, career_book::kCareerState)->text();
        // A line may break only between sentences.
        QVERIFY2(!QString(state).replace(QStringLiteral(". "), QString()).contains(u' '),
                 qPrintable(state));
        QCOMPARE(heard(labelNamed(book, career_book::kCareerState)),
                 QString(state).replace(QChar(0x00a0), u' '));
        // The separator between a date and its time must be a no-break space, so the line cannot
        // wrap inside a moment.
        const QRegularExpression moment(QStringLiteral("\\d{4}-\\d{2}-\\d{2}(.)\\d{2}:\\d{2}"));
        const QRegularExpressionMatch found = moment.match(state);
        QVERIFY2(found.hasMatch(), qPrintable(state));
        QCOMPARE(found.captured(1), QString(QChar(0x00a0)));
    }
};

// Makes the main that runs every private slot above; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(CareerBookTest)
#include "career_book_test.moc"

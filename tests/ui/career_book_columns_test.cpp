// SPDX-License-Identifier: GPL-3.0-or-later
// What every column of the Career Book's two tables owes, whatever it shows
// (each has a heading of its own, or its list does not build): a place in
// the hall of fame's "Sort by" box, a text a screen reader hears wherever
// the cell shows one, and in the hall of fame, rows in the order of its sort
// values either way it is sorted, figures in the order of their numbers.
// Checked over every column of each list through the real page and table,
// so a column added to a list is checked with the rest.
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QtTest>

#include <algorithm>
#include <vector>

#include "ui/career_book/career_book_names.h"
#include "ui/career_book/hall_of_fame_model.h"
#include "ui/career_book/hall_of_fame_page.h"
#include "ui/career_book/match_log_model.h"

using namespace battenley;
using namespace battenley::ui::career_book;
using history::CareerId;
using history::CareerSummary;

namespace {

// Careers whose figures sort differently as numbers than as text (9, 10,
// 105), whose levels sort differently by rank than by name, one continued
// from a saved game, one in progress and one never ended.
std::vector<CareerSummary> careers()
{
    struct Figures {
        const char* name;
        const char* team;
        std::int64_t matches, runs, highScore, batsWorn;
        int highestLevel;
        history::Ending ending;
    };
    const Figures figures[] = {
        {"cal", "Zeta XI", 1, 9, 9, 0, 0, history::Ending::Fired},
        {"Ann", "alpha club", 3, 105, 60, 1, 2, history::Ending::Retired},
        {"bea", "Mid Town", 2, 10, 7, 2, 1, history::Ending::Left},
        {"Dev", "alpha club", 12, 460, 101, 10, 4, history::Ending::InProgress},
    };
    std::vector<CareerSummary> careers;
    for (const Figures& f : figures) {
        CareerSummary c;
        c.id = CareerId{static_cast<std::int64_t>(careers.size()) + 1};
        c.home.name = f.name;
        c.team = f.team;
        c.matches = f.matches;
        c.runs = f.runs;
        c.highScore = f.highScore;
        c.batsWorn = f.batsWorn;
        c.highestLevel = f.highestLevel;
        c.level = f.highestLevel;
        c.ending = f.ending;
        c.startedAt =
            QDateTime(QDate(2024, 3, 1 + static_cast<int>(careers.size())), QTime(9, 0), Qt::UTC);
        if (c.ending != history::Ending::InProgress)
            c.endedAt = c.startedAt.addDays(10 - static_cast<int>(careers.size()));
        careers.push_back(c);
    }
    careers[2].origin = history::Origin::ContinuedFromSavedGame;
    careers[2].branchedFrom = careers[1].id;
    careers[2].branchedAtMatch = 2;
    return careers;
}

// What a screen reader hears for a cell of the table.
QString heardCell(QTableView& table, int row, int column)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&table);
    QAccessibleTableInterface* cells = face ? face->tableInterface() : nullptr;
    QAccessibleInterface* cell = cells ? cells->cellAt(row, column) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

// Each shown cell of the table has a text to be heard, and the screen
// reader hears that text.
void checkEveryShownCellIsHeard(QTableView& table)
{
    const QAbstractItemModel& model = *table.model();
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex cell = model.index(row, column);
            const QString heard = cell.data(Qt::AccessibleTextRole).toString();
            if (!cell.data().toString().isEmpty())
                QVERIFY2(!heard.isEmpty(),
                         qPrintable(model.headerData(column, Qt::Horizontal).toString()));
            QCOMPARE(heardCell(table, row, column), heard);
        }
}

}  // namespace

class CareerBookColumnsTest : public QObject {
    Q_OBJECT

private slots:
    // Each heading once, in the order of the columns: the box sorts by the
    // column it names.
    void sortByOffersEveryHeading()
    {
        HallOfFamePage page;
        const auto* table = page.findChild<QTableView*>(QLatin1String(kHallOfFameTable));
        const auto* sortBy = page.findChild<QComboBox*>(QLatin1String(kSortColumn));
        QCOMPARE(sortBy->count(), FameColumnCount);
        for (int column = 0; column < FameColumnCount; ++column)
            QCOMPARE(sortBy->itemText(column),
                     table->model()->headerData(column, Qt::Horizontal).toString());
    }

    void hallOfFameCellsAreHeardAndEachColumnSortsByItsValues()
    {
        HallOfFamePage page;
        page.setCareers(careers());
        page.setInPlay(CareerId{4});
        page.show();
        auto& table = *page.findChild<QTableView*>(QLatin1String(kHallOfFameTable));
        auto& sortBy = *page.findChild<QComboBox*>(QLatin1String(kSortColumn));
        auto& order = *page.findChild<QComboBox*>(QLatin1String(kSortOrder));
        const QAbstractItemModel& rows = *table.model();
        QCOMPARE(rows.rowCount(), 4);
        checkEveryShownCellIsHeard(table);

        for (int column = 0; column < FameColumnCount; ++column) {
            sortBy.setCurrentIndex(column);
            for (int choice = 0; choice < order.count(); ++choice) {
                order.setCurrentIndex(choice);
                const QHeaderView& header = *table.horizontalHeader();
                QCOMPARE(header.sortIndicatorSection(), column);
                const bool descending = header.sortIndicatorOrder() == Qt::DescendingOrder;
                for (int row = 0; row + 1 < rows.rowCount(); ++row) {
                    const QVariant a = rows.index(row, column).data(kSortRole);
                    const QVariant b = rows.index(row + 1, column).data(kSortRole);
                    const QPartialOrdering was = QVariant::compare(a, b);
                    const bool inOrder = descending ? was != QPartialOrdering::Less
                                                    : was != QPartialOrdering::Greater;
                    QVERIFY2(a.isValid() && was != QPartialOrdering::Unordered && inOrder,
                             qPrintable(QStringLiteral("%1, %2: %3 then %4")
                                            .arg(sortBy.currentText(), order.currentText(),
                                                 a.toString(), b.toString())));
                }
                // Figures go in the order of their numbers, not of their text.
                if (kFameColumns[column].alignment != kFigures)
                    continue;
                std::vector<double> figures;
                for (int row = 0; row < rows.rowCount(); ++row) {
                    bool number = false;
                    figures.push_back(rows.index(row, column).data().toString().toDouble(&number));
                    QVERIFY2(number, qPrintable(sortBy.currentText()));
                }
                QVERIFY2(descending ? std::is_sorted(figures.rbegin(), figures.rend())
                                    : std::is_sorted(figures.begin(), figures.end()),
                         qPrintable(QStringLiteral("%1, %2").arg(sortBy.currentText(),
                                                                 order.currentText())));
            }
        }
    }

    void matchLogCellsAreHeard()
    {
        std::vector<history::MatchEntry> matches(3);
        for (std::size_t i = 0; i < matches.size(); ++i) {
            matches[i].number = static_cast<std::int64_t>(i) + 1;
            matches[i].score = 40 - 20 * static_cast<std::int64_t>(i);
            matches[i].catches = static_cast<int>(i);
            matches[i].level = static_cast<int>(i);
            matches[i].skill = "55." + std::to_string(i);
            matches[i].rating = "3." + std::to_string(i);
            matches[i].balance = std::to_string(30000 + 1000 * i);
        }
        matches[1].promoted = true;
        matches[1].reportLine = "Skill up";
        history::SpendingEntry bat;
        bat.price = 4000;
        bat.afterMatch = 1;
        bat.skill = "55.0";
        bat.balance = "26000";
        history::SpendingEntry practice = bat;
        practice.kind = history::SpendingEntry::Kind::Practice;
        practice.practiceOption = 0;
        practice.afterMatch = 2;
        MatchLogModel log;
        log.reset(matches, {bat, practice});
        log.setEnding(QStringLiteral("Fired (State)"));
        QTableView table;
        table.setModel(&log);
        table.show();
        QCOMPARE(log.rowCount(), 5);
        checkEveryShownCellIsHeard(table);
    }
};

QTEST_MAIN(CareerBookColumnsTest)
#include "career_book_columns_test.moc"

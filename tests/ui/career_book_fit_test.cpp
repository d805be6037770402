// SPDX-License-Identifier: GPL-3.0-or-later
// The Career Book at the size it opens at, beside the statistics screen on a
// laptop: every page readable whole, with no scroll bar and no heading cut,
// in the sans faces a fresh Debian 12 has.
#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolTip>
#include <QtTest>

#include "support/game_fixture.h"
#include "support/screen_test.h"
#include "support/scripted_career.h"
#include "ui/career_book/career_book_names.h"
#include "ui/career_book/career_book_window.h"
#include "ui/career_book/outlook_panel.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;

namespace {

QString shown(QString text) { return text.remove(QLatin1Char('&')); }

// Whether `bar` scrolls the rows of a table that holds more than it shows.
bool rowsOfATable(const QScrollBar& bar)
{
    for (const QWidget* up = bar.parentWidget(); up; up = up->parentWidget())
        if (const auto* table = qobject_cast<const QTableView*>(up))
            return table->verticalScrollBar() == &bar;
    return false;
}

// The room a heading's text has: its width less a margin either side and,
// on the heading sorted by, the arrow (as wide as the heading is tall).
int headingRoom(const QHeaderView& header, int section)
{
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    const bool sorted = header.isSortIndicatorShown() && header.sortIndicatorSection() == section;
    return header.sectionSize(section) - 2 * margin - (sorted ? header.height() + margin : 0);
}

// What on `page` cannot be read whole; empty when all of it can.
QStringList whatDoesNotFit(const QWidget& page)
{
    QStringList problems;
    const QRect pageArea = page.rect();
    for (const QWidget* widget : page.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        const QString name = QStringLiteral("%1 \"%2\" in %3")
                                 .arg(QLatin1String(widget->metaObject()->className()),
                                      widget->objectName(), widget->parentWidget()->objectName());
        const QRect at(widget->mapTo(&page, QPoint()), widget->size());
        if (!pageArea.contains(at))
            problems << name + QStringLiteral(" lies outside the page");
        // A table's list of rows grows with the career and scrolls down;
        // nothing else scrolls, and nothing scrolls across.
        if (const auto* bar = qobject_cast<const QScrollBar*>(widget);
            bar && (bar->orientation() == Qt::Horizontal || !rowsOfATable(*bar)))
            problems << name + QStringLiteral(" shows a scroll bar");
        // A table's header is sized by the table, not by a layout.
        if (!qobject_cast<const QHeaderView*>(widget) && !qobject_cast<const QScrollBar*>(widget)
            && (widget->width() < widget->minimumSizeHint().width()
                || widget->height() < widget->minimumSizeHint().height()))
            problems << name + QStringLiteral(" is squeezed below its least size");
        if (const auto* label = qobject_cast<const QLabel*>(widget);
            label && !label->text().isEmpty()) {
            const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                              -label->margin(), -label->margin());
            const bool fits = label->wordWrap()
                ? label->heightForWidth(label->width()) <= label->height()
                : label->fontMetrics().horizontalAdvance(shown(label->text())) <= room.width();
            if (!fits)
                problems << name + QStringLiteral(" cuts \"%1\"").arg(label->text());
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
            button && button->width() < button->sizeHint().width())
            problems << name + QStringLiteral(" cuts \"%1\"").arg(button->text());
        if (const auto* header = qobject_cast<const QHeaderView*>(widget);
            header && header->orientation() == Qt::Horizontal)
            for (int c = 0; c < header->count(); ++c)
                if (const QString heading =
                        header->model()->headerData(c, Qt::Horizontal).toString();
                    headingRoom(*header, c) < header->fontMetrics().horizontalAdvance(heading))
                    problems << name + QStringLiteral(" cuts heading \"%1\"").arg(heading);
        if (const auto* view = qobject_cast<const QChartView*>(widget)) {
            const QChart* chart = view->chart();
            const QFontMetrics title(chart->titleFont());
            if (title.horizontalAdvance(chart->title()) > chart->plotArea().width())
                problems << name + QStringLiteral(" cuts its title");
            // Each entry: a marker as tall as the text, its label, some room.
            const QFontMetrics legend(chart->legend()->font());
            qreal needed = 0;
            for (const QLegendMarker* marker : chart->legend()->markers())
                needed += legend.horizontalAdvance(marker->label()) + 2.5 * legend.height();
            if (needed > chart->legend()->geometry().width())
                problems << name + QStringLiteral(" cuts its legend");
        }
    }
    return problems;
}

}  // namespace

class CareerBookFitTest : public ScreenTest {
    Q_OBJECT

    // Two careers: one left, with a long name; the one in play, with a
    // long name, a promotion, a bat bought and a long club name.
    CareerBookWindow& bookOverTwoCareers()
    {
        f->game.setOutlookCareers(200);
        f->newCareer(QStringLiteral("Bartholomew Fennimore-Castellane"), QStringLiteral("Pune"),
                     QStringLiteral("Maharashtra"), QStringLiteral("India"));
        for (int score : {14, 31, 9})
            playScore(*f, score);
        QTest::mouseClick(statistics_design::exitToMenu.in(*f->game.find<StatisticsScreen>()),
                          Qt::LeftButton);
        f->draws.script = {0.45f};  // the longest club name
        StatisticsScreen& statistics =
            f->newCareer(QStringLiteral("Meera Iyengar-Subramanian"), QStringLiteral("Pune"),
                         QStringLiteral("Maharashtra"), QStringLiteral("India"));
        for (int score : {12, 24, 31, 8, 27, 35, 22, 41, 19, 28, 33})
            playScore(*f, score, true);
        buyBat(*f);
        playScore(*f, 58);
        QTest::mouseClick(statistics_design::openCareerBook.in(statistics), Qt::LeftButton);
        return *f->game.careerBook();
    }

private slots:
    void everyPageFitsAtItsDefaultSize_data()
    {
        QTest::addColumn<QString>("family");
        // The desktop's sans face on a fresh Debian 12, and the one the
        // set-up brings with the game's faces, at a desktop's usual size.
        QTest::newRow("DejaVu Sans") << QStringLiteral("DejaVu Sans");
        QTest::newRow("Nimbus Sans") << QStringLiteral("Nimbus Sans");
    }
    void everyPageFitsAtItsDefaultSize()
    {
        QFETCH(QString, family);
        // The face for this book only: the next test starts from the usual one.
        struct FontKept {
            QFont before = QApplication::font();
            ~FontKept() { QApplication::setFont(before); }
        } kept;
        QApplication::setFont(QFont(family, 10));
        QVERIFY2(QFontInfo(QApplication::font()).family().startsWith(family),
                 qPrintable(QFontInfo(QApplication::font()).family()));

        CareerBookWindow& book = bookOverTwoCareers();
        book.resize(CareerBookWindow::preferredSize());
        QTRY_COMPARE(book.size(), CareerBookWindow::preferredSize());
        QTRY_VERIFY(!book.outlook().busy() && book.outlook().shownAdvice());

        auto* tabs = book.findChild<QTabWidget*>();
        QCOMPARE(tabs->count(), 3);
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            const QString tab = shown(tabs->tabText(page));
            // Every tab at its whole width: none cut, no scroll buttons.
            QVERIFY2(tabs->tabBar()->width() >= tabs->tabBar()->sizeHint().width(),
                     qPrintable(tab));
            const QStringList problems = whatDoesNotFit(*tabs->currentWidget());
            QVERIFY2(problems.isEmpty(),
                     qPrintable(tab + QStringLiteral(": ") + problems.join(QStringLiteral("; "))));
        }
        QVERIFY(whatDoesNotFit(book).isEmpty());
    }

    // A cell too narrow for its text cuts it in the middle and shows it
    // whole in its tooltip, before the row's own; an event's tooltip is the
    // event, then the match report's line.
    void cutCellsShowTheirWholeTextInTheirTooltip()
    {
        CareerBookWindow& book = bookOverTwoCareers();
        auto* tabs = book.findChild<QTabWidget*>();
        tabs->setCurrentWidget(
            book.findChild<QWidget*>(QLatin1String(career_book::kHallOfFamePage)));
        auto* fame = book.findChild<QTableView*>(QLatin1String(career_book::kHallOfFameTable));
        QCOMPARE(fame->textElideMode(), Qt::ElideMiddle);
        const QModelIndex player = fame->model()->index(0, career_book::FamePlayer);
        const QString name = player.data().toString();
        const QString milestones = player.data(Qt::ToolTipRole).toString();
        const auto tipAt = [](QTableView* view, const QModelIndex& cell) {
            QToolTip::hideText();
            const QPoint at = view->visualRect(cell).center();
            QHelpEvent ask(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
            QApplication::sendEvent(view->viewport(), &ask);
            return QToolTip::text();
        };
        // Wide enough: the row's own tooltip alone.
        fame->horizontalHeader()->resizeSection(career_book::FamePlayer, 600);
        QCOMPARE(tipAt(fame, player), milestones);
        fame->horizontalHeader()->resizeSection(career_book::FamePlayer, 40);
        QCOMPARE(tipAt(fame, player),
                 milestones.isEmpty() ? name : name + QStringLiteral("\n\n") + milestones);

        tabs->setCurrentIndex(0);
        auto* log = book.findChild<QTableView*>(QLatin1String(career_book::kMatchesTable));
        QCOMPARE(log->textElideMode(), Qt::ElideMiddle);
        bool reportSeen = false;
        for (int row = 0; row < log->model()->rowCount(); ++row) {
            const QModelIndex event = log->model()->index(row, career_book::MatchEvent);
            const QString text = event.data().toString();
            const QString tip = event.data(Qt::ToolTipRole).toString();
            QVERIFY2(tip.startsWith(text), qPrintable(tip));
            reportSeen = reportSeen || (!text.isEmpty() && tip.size() > text.size() + 2);
        }
        QVERIFY(reportSeen);
        const QModelIndex top = log->model()->index(0, career_book::MatchEvent);
        log->horizontalHeader()->resizeSection(career_book::MatchEvent, 30);
        QVERIFY(tipAt(log, top).startsWith(top.data(Qt::ToolTipRole).toString()));
    }
};

QTEST_MAIN(CareerBookFitTest)
#include "career_book_fit_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career_book/book_widgets.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolTip>

#include <algorithm>
#include <vector>

namespace battenley::ui::career_book {
namespace {

template <class Box>
Box* laidOut(std::initializer_list<Piece> pieces)
{
    auto* box = new Box;
    for (const Piece& piece : pieces) {
        if (QWidget* const* widget = std::get_if<QWidget*>(&piece))
            box->addWidget(*widget);
        else if (QLayout* const* inner = std::get_if<QLayout*>(&piece))
            box->addLayout(*inner);
        else if (const Growing* growing = std::get_if<Growing>(&piece))
            box->addWidget(growing->widget, 1);
        else
            box->addStretch(1);
    }
    return box;
}

// Shows a cell's whole text in its tooltip when the cell cuts it.
class WholeTextTips final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QStyle* style = view->style();
        const QRect textArea = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view);
        const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, &cell, view) + 1);
        const bool cut = cell.fontMetrics.horizontalAdvance(cell.text) > textArea.width() - margins;
        const QString tip = cellToolTip(cell.text, cut, index.data(Qt::ToolTipRole).toString());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
        return true;
    }
};

// Keeps the columns within the table's width as the table changes size.
class ColumnFitter final : public QObject {
public:
    explicit ColumnFitter(QTableView* view) : QObject(view), view_(view)
    {
        view->viewport()->installEventFilter(this);
        // The arrow moves to another heading, which may need the room for it.
        connect(view->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
                [view] { fitColumns(view); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == view_->viewport())
            fitColumns(view_);
        return false;
    }

private:
    QTableView* view_;
};

// A heading's width with its text whole: the sort arrow takes room only on
// the heading sorted by (Qt's own hint keeps room for it on every heading).
int headingWidth(const QHeaderView* header, int section)
{
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = section;
    option.orientation = Qt::Horizontal;
    option.text = header->model()->headerData(section, Qt::Horizontal).toString();
    option.sortIndicator =
        header->isSortIndicatorShown() && header->sortIndicatorSection() == section
        ? QStyleOptionHeader::SortDown
        : QStyleOptionHeader::None;
    return header->style()
        ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header)
        .width();
}

}  // namespace

QString cellToolTip(const QString& text, bool cut, const QString& modelTip)
{
    if (!cut || text.isEmpty() || modelTip.startsWith(text))
        return modelTip;
    return modelTip.isEmpty() ? text : QStringLiteral("%1\n\n%2").arg(text, modelTip);
}

void fitColumns(QTableView* view)
{
    QHeaderView* header = view->horizontalHeader();
    const int columns = header->count();
    if (columns == 0)
        return;
    std::vector<int> wanted(static_cast<std::size_t>(columns));
    std::vector<int> least(static_cast<std::size_t>(columns));
    int total = 0;
    for (int c = 0; c < columns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        least[i] = headingWidth(header, c);
        wanted[i] = std::max(least[i], static_cast<QAbstractItemView*>(view)->sizeHintForColumn(c));
        total += wanted[i];
    }
    // The widest columns give way first, down to one width they share.
    const int room = view->viewport()->width();
    int cap = *std::max_element(wanted.begin(), wanted.end());
    const auto widthAt = [&](int limit) {
        int sum = 0;
        for (std::size_t i = 0; i < wanted.size(); ++i)
            sum += std::max(least[i], std::min(wanted[i], limit));
        return sum;
    };
    if (total > room && room > 0) {
        int low = 0;
        while (low < cap) {  // the widest cap that fits
            const int mid = (low + cap + 1) / 2;
            if (widthAt(mid) <= room)
                low = mid;
            else
                cap = mid - 1;
        }
    }
    for (int c = 0; c < columns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        header->resizeSection(c, std::max(least[i], std::min(wanted[i], cap)));
    }
}

QVBoxLayout* column(std::initializer_list<Piece> pieces) { return laidOut<QVBoxLayout>(pieces); }

QHBoxLayout* row(std::initializer_list<Piece> pieces) { return laidOut<QHBoxLayout>(pieces); }

QWidget* page(QLayout* layout)
{
    auto* widget = new QWidget;
    widget->setLayout(layout);
    return widget;
}

QLabel* buddyLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

QTableView* table(const char* name, QAbstractItemModel* model)
{
    auto* view = named(new QTableView, name);
    view->setModel(model);
    // Tab leaves the table for the next control; the arrows move within it.
    view->setTabKeyNavigation(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideMiddle);
    view->setItemDelegate(new WholeTextTips(view));
    new ColumnFitter(view);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setHighlightSections(false);
    // Columns fit the rows near the top, not every row of a long career.
    view->horizontalHeader()->setResizeContentsPrecision(50);
    view->setFocusPolicy(Qt::StrongFocus);
    // Rows of one height: a long table is laid out without measuring each.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() * 3 / 2);
    return view;
}

}  // namespace battenley::ui::career_book

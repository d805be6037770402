// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career_book/book_widgets.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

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

}  // namespace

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

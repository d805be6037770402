// SPDX-License-Identifier: GPL-3.0-or-later
// The small pieces the Career Book's pages are built from: boxes laid out
// in order, named controls, labels with buddies, and its tables.
#pragma once

#include <QBoxLayout>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <variant>

class QAbstractItemModel;
class QLabel;
class QTableView;

namespace battenley::ui::career_book {

// What a box holds, laid out in order; a Stretch takes the room left over,
// and a Growing widget takes the room the others leave.
struct Stretch { };
struct Growing {
    QWidget* widget;
};
using Piece = std::variant<QWidget*, QLayout*, Stretch, Growing>;

QVBoxLayout* column(std::initializer_list<Piece> pieces);
QHBoxLayout* row(std::initializer_list<Piece> pieces);
// A plain widget holding the layout.
QWidget* page(QLayout* layout);

// The widget with its objectName, and the same accessible name: for
// controls that show no text of their own.
template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(QLatin1String(name));
    return widget;
}

QLabel* buddyLabel(const QString& text, QWidget* buddy);

// A read-only table of whole rows, one selected at a time. A text too long
// for its cell is cut in the middle ("Azad Mai…ssociation"), and the cell's
// tooltip shows it whole, before whatever tooltip the model gives it. The
// columns keep within the table's width as it changes (see fitColumns).
QTableView* table(const char* name, QAbstractItemModel* model);

// Each column as wide as its heading and the rows near the top where there
// is room; where there is not, the widest are cut down to the same width,
// never below their heading's.
void fitColumns(QTableView* view);

// A cell's tooltip: its whole text when the cell cuts it, then the model's
// own tooltip for it (unless that says the same).
QString cellToolTip(const QString& text, bool cut, const QString& modelTip);

}  // namespace battenley::ui::career_book

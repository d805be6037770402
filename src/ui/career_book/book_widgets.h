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

// A read-only table of whole rows, one selected at a time.
QTableView* table(const char* name, QAbstractItemModel* model);

}  // namespace battenley::ui::career_book

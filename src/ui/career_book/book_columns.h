// SPDX-License-Identifier: GPL-3.0-or-later
// What the Career Book's tables share about their columns, each table being
// one list of them (hall_of_fame_columns.h, match_log_columns.h): how
// figures line up, and how code finds a column it names.
#pragma once

#include <QVariant>
#include <Qt>

#include <cstddef>
#include <string_view>

namespace battenley::ui::career_book {

// Figures line up on the right; a column with no alignment of its own takes
// the view's.
inline constexpr Qt::Alignment kFigures = Qt::AlignRight | Qt::AlignVCenter;

// A column's alignment as its model gives it.
inline QVariant alignmentOf(Qt::Alignment alignment)
{
    return alignment ? QVariant(static_cast<int>(alignment.toInt())) : QVariant();
}

// Where the column headed `heading` stands: a heading the list lacks does
// not build.
template <class Column, std::size_t N>
consteval int columnHeaded(const Column (&columns)[N], std::string_view heading)
{
    for (std::size_t i = 0; i < N; ++i)
        if (heading == columns[i].heading)
            return static_cast<int>(i);
    throw "no column has this heading";
}

// Whether every column has a heading, and a heading of its own.
template <class Column, std::size_t N>
consteval bool headingsWholeAndDistinct(const Column (&columns)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        if (!columns[i].heading || std::string_view(columns[i].heading).empty())
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (std::string_view(columns[i].heading) == columns[j].heading)
                return false;
    }
    return true;
}

}  // namespace battenley::ui::career_book

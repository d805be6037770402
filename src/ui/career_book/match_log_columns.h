// SPDX-License-Identifier: GPL-3.0-or-later
// The match log's columns, in the order shown. Each says its heading, how its
// cells line up, what they show for a match and for money spent between
// matches, what a screen reader hears and what their tooltip tells;
// MatchLogModel answers every role from this list alone. The log keeps the
// order played and is not sorted. A new column is one more entry.
#pragma once

#include <QString>
#include <QStringList>

#include <iterator>

#include "history/history_store.h"
#include "ui/career_book/book_columns.h"
#include "ui/career_book/career_book_text.h"
#include "ui/shared/text.h"

namespace battenley::ui::career_book {

// A row of the log as its cells read it: a match, or a bat or practice
// session bought after one.
struct LogRow {
    const history::MatchEntry* match;        // none on a spending's row
    const history::SpendingEntry* spending;  // none on a match's row
    // How the career ended, on its last match's row; empty on any other.
    QString ending;

    // What the match brought beyond its figures, and how the career ended
    // when it was the last: "Promoted, Fired (State)".
    QString events() const
    {
        QStringList events = matchEvents(*match);
        if (!ending.isEmpty())
            events << ending;
        return events.join(QStringLiteral(", "));
    }
};

struct LogColumn {
    const char* heading;
    Qt::Alignment alignment = {};  // none: the view's own
    QString (*text)(const LogRow&);
    QString (*heard)(const LogRow&) = nullptr;  // none: the text
    QString (*tip)(const LogRow&) = nullptr;    // none: no tooltip
};

inline constexpr LogColumn kLogColumns[] = {
    {.heading = "Match",
     .alignment = kFigures,
     .text =
         [](const LogRow& r) { return r.match ? QString::number(r.match->number) : QString(); }},
    {.heading = "Score",
     .alignment = kFigures,
     .text = [](const LogRow& r) { return r.match ? QString::number(r.match->score) : QString(); }},
    {.heading = "Catches",
     .alignment = kFigures,
     .text =
         [](const LogRow& r) { return r.match ? QString::number(r.match->catches) : QString(); }},
    // A spending shows the skill it left.
    {.heading = "Skill",
     .alignment = kFigures,
     .text =
         [](const LogRow& r) { return toQString(r.match ? r.match->skill : r.spending->skill); }},
    {.heading = "Rating",
     .alignment = kFigures,
     .text = [](const LogRow& r) { return r.match ? toQString(r.match->rating) : QString(); }},
    {.heading = "Level",
     .text = [](const LogRow& r) { return r.match ? levelName(r.match->level) : QString(); }},
    {.heading = "Balance",
     .alignment = kFigures,
     .text =
         [](const LogRow& r) {
             return toQString(r.match ? r.match->balance : r.spending->balance);
         }},
    // A match's events, then in the tooltip the match report's line for them;
    // a spending says what was bought.
    {.heading = "Event",
     .text = [](const LogRow& r) { return r.match ? r.events() : spendingText(*r.spending); },
     .tip =
         [](const LogRow& r) {
             if (!r.match)
                 return spendingText(*r.spending);
             const QString events = r.events();
             const QString report = toQString(r.match->reportLine);
             if (events.isEmpty() || report.isEmpty())
                 return events.isEmpty() ? report : events;
             return QStringLiteral("%1\n\n%2").arg(events, report);
         }},
};
static_assert(headingsWholeAndDistinct(kLogColumns));

inline constexpr int MatchColumnCount = static_cast<int>(std::size(kLogColumns));

// The columns the book's code names.
inline constexpr int MatchNumber = columnHeaded(kLogColumns, "Match");
inline constexpr int MatchScore = columnHeaded(kLogColumns, "Score");
inline constexpr int MatchLevel = columnHeaded(kLogColumns, "Level");
inline constexpr int MatchBalance = columnHeaded(kLogColumns, "Balance");
inline constexpr int MatchEvent = columnHeaded(kLogColumns, "Event");

}  // namespace battenley::ui::career_book

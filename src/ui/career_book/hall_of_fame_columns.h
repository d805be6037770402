// SPDX-License-Identifier: GPL-3.0-or-later
// The hall of fame's columns, in the order shown. Each says its heading, how
// its cells line up, what they show, what they sort by, what a screen reader
// hears and what their tooltip tells; HallOfFameModel answers every role from
// this list alone, and the page's "Sort by" box lists its headings. A new
// column is one more entry.
#pragma once

#include <QString>
#include <QVariant>

#include <iterator>

#include "history/history_store.h"
#include "ui/career_book/book_columns.h"
#include "ui/career_book/career_book_text.h"
#include "ui/shared/text.h"

namespace battenley::ui::career_book {

class HallOfFameModel;

// A hall-of-fame row as its cells read it.
struct FameRow {
    const history::CareerSummary& career;
    bool inPlay;  // the career in play, in progress whatever the store says
    const HallOfFameModel& careers;

    // The career's milestones, one a line, read when first asked for.
    QString milestones() const;
    // Where a career continued from a saved game came from.
    QString origin() const;
};

struct FameColumn {
    const char* heading;
    Qt::Alignment alignment = {};  // none: the view's own
    QString (*text)(const FameRow&);
    QVariant (*sortValue)(const FameRow&) = nullptr;  // none: the text, case-folded
    QString (*heard)(const FameRow&) = nullptr;       // none: the text
    QString (*tip)(const FameRow&) = nullptr;         // none: the career's milestones
};

inline constexpr FameColumn kFameColumns[] = {
    // A mark tells a career that goes on from a saved game from the one it
    // was saved from; the tooltip says where. It sorts by the name alone.
    {.heading = "Player",
     .text =
         [](const FameRow& r) {
             const QString name = toQString(r.career.home.name);
             return r.career.origin == history::Origin::ContinuedFromSavedGame
                 ? QStringLiteral("\u21AA %1").arg(name)
                 : name;
         },
     .sortValue = [](const FameRow& r) -> QVariant {
         return toQString(r.career.home.name).toCaseFolded();
     },
     .tip =
         [](const FameRow& r) {
             return r.career.origin == history::Origin::ContinuedFromSavedGame
                 ? QStringLiteral("%1\n\n%2").arg(r.origin(), r.milestones())
                 : r.milestones();
         }},
    {.heading = "Team", .text = [](const FameRow& r) { return toQString(r.career.team); }},
    {.heading = "Matches",
     .alignment = kFigures,
     .text = [](const FameRow& r) { return QString::number(r.career.matches); },
     .sortValue = [](const FameRow& r) -> QVariant { return double(r.career.matches); }},
    {.heading = "Runs",
     .alignment = kFigures,
     .text = [](const FameRow& r) { return QString::number(r.career.runs); },
     .sortValue = [](const FameRow& r) -> QVariant { return double(r.career.runs); }},
    {.heading = "Average",
     .alignment = kFigures,
     .text = [](const FameRow& r) { return averageText(r.career); },
     .sortValue = [](const FameRow& r) -> QVariant { return averageOf(r.career); }},
    {.heading = "High Score",
     .alignment = kFigures,
     .text = [](const FameRow& r) { return QString::number(r.career.highScore); },
     .sortValue = [](const FameRow& r) -> QVariant { return double(r.career.highScore); }},
    {.heading = "Bats Worn",
     .alignment = kFigures,
     .text = [](const FameRow& r) { return QString::number(r.career.batsWorn); },
     .sortValue = [](const FameRow& r) -> QVariant { return double(r.career.batsWorn); }},
    // Club to captain, in the order the levels rise.
    {.heading = "Highest Level",
     .text = [](const FameRow& r) { return levelName(r.career.highestLevel); },
     .sortValue = [](const FameRow& r) -> QVariant { return r.career.highestLevel; }},
    {.heading = "Ending",
     .text =
         [](const FameRow& r) {
             return r.inPlay ? QStringLiteral("In progress") : endingText(r.career);
         }},
    // A career in progress has not ended: it sorts before any that has.
    {.heading = "Ended",
     .text = [](const FameRow& r) { return momentText(r.career.endedAt); },
     .sortValue = [](const FameRow& r) -> QVariant {
         return r.career.endedAt.isValid() ? r.career.endedAt.toMSecsSinceEpoch() : qint64{0};
     }},
};
static_assert(headingsWholeAndDistinct(kFameColumns));

inline constexpr int FameColumnCount = static_cast<int>(std::size(kFameColumns));

// The columns the book's code names.
inline constexpr int FamePlayer = columnHeaded(kFameColumns, "Player");
inline constexpr int FameMatches = columnHeaded(kFameColumns, "Matches");
inline constexpr int FameRuns = columnHeaded(kFameColumns, "Runs");
inline constexpr int FameAverage = columnHeaded(kFameColumns, "Average");
inline constexpr int FameHighestLevel = columnHeaded(kFameColumns, "Highest Level");
inline constexpr int FameEnding = columnHeaded(kFameColumns, "Ending");
inline constexpr int FameEnded = columnHeaded(kFameColumns, "Ended");

}  // namespace battenley::ui::career_book

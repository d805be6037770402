// SPDX-License-Identifier: GPL-3.0-or-later
// How the Career Book words and works out what the history holds.
#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

#include "history/history_store.h"
#include "ui/career_book/milestones.h"

namespace battenley::ui::career_book {

// The career's name of a level, "Club", "City", "State", "International",
// "Captain" for levels 0 to 4, or "Level 7".
QString levelName(int level);

// How the book names a career's ending: "Game over", "Skill exhausted",
// "Fired", "Found guilty", "Retired".
QString endingName(CareerEnding ending);

// How the career stands: "In progress", "Left", or how it ended and at
// what level, as "Fired (State)".
QString endingText(const history::CareerSummary& career);

// What a match brought beyond its figures, in the order the press finds
// it: "Promoted", "New high score at this level" (the high score starts
// again at each promotion), "1000 runs", "Bat worn out", "Bookie taken" or
// "Bookie refused". Empty for a match that brought nothing.
QStringList matchEvents(const history::MatchEntry& match);

// A milestone as the page lists it: "First fifty: 57", "2000 runs in all",
// "Promoted to State", "Made captain", "Best score: 131", "Longest run
// without a score under 10: 14 matches, from match 3".
QString milestoneText(const Milestone& milestone);
// A career's milestones, one a line, each with its match: for a tooltip.
QString milestoneLines(const std::vector<Milestone>& milestones);

// Money spent between matches, as the match log lists it: "New bat for Rs.
// 4000", "Nets practice for Rs. 10000, skill +2".
QString spendingText(const history::SpendingEntry& spent);

// Each value's mean with the values before it, `span` at most.
std::vector<double> movingAverage(const std::vector<double>& values, std::size_t span);

// The career's whole runs per match, with two decimals ("0.00" before any).
QString averageText(const history::CareerSummary& career);
double averageOf(const history::CareerSummary& career);

// A moment as the book shows it: local time to the minute, "2024-05-12 14:03".
QString momentText(const QDateTime& moment);
// The same with a no-break space, for a sentence that must not wrap inside it.
QString momentInLine(const QDateTime& moment);

}  // namespace battenley::ui::career_book

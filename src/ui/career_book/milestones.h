// SPDX-License-Identifier: GPL-3.0-or-later
// The milestones of a career, worked out from its match log alone: the
// first fifty and hundred, every 1000 runs in all, each promotion, the
// captaincy, the best score and the longest run of matches without a score
// under 10. No widget and no store here: the page and the hall of fame both
// read it, and the tests feed it matches directly.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "history/history_store.h"

namespace battenley::ui::career_book {

// What a career came with before the first match of its line: nothing for a
// new career, the loaded statistics for one continued from a saved game.
struct CareerStart {
    std::int64_t runs = 0;
    std::int64_t fifties = 0;
    std::int64_t hundreds = 0;
    std::int64_t highScore = 0;

    bool operator==(const CareerStart&) const = default;
};

// The start, from the career's totals and its whole line. The totals are the
// start plus the line's matches (the record's own counts start again at each
// promotion, so they are never used here). The start's high score is known
// only when it beats every score on the line; otherwise it counts as none.
CareerStart startOf(const history::CareerSummary& career,
                    std::span<const history::MatchEntry> line);

struct Milestone {
    enum class Kind { FirstFifty, FirstHundred, Runs, Promoted, Captain, BestScore, LongestRun };

    Kind kind = Kind::FirstFifty;
    // Where it was reached, as the statistics screen counts matches.
    std::int64_t match = 0;
    // The score (first fifty, first hundred, best score), the runs in all,
    // the level reached, or the run's length in matches.
    std::int64_t value = 0;
    // The longest run's first match; the same as `match` for the others.
    std::int64_t firstMatch = 0;

    bool operator==(const Milestone&) const = default;
};

// Reads a line match by match, so that a page following play adds a match
// without reading the career again. Runs in all are the start's plus the
// line's scores; the matches a continued career came with are not in the
// log, so its longest run counts from the first match on the line.
class MilestoneReader {
public:
    explicit MilestoneReader(CareerStart start = {});

    void add(const history::MatchEntry& match);
    // Every milestone so far, in match order.
    std::vector<Milestone> milestones() const;

private:
    std::int64_t runs_ = 0;       // in all, with the start's
    std::int64_t thousands_ = 0;  // the last 1000 reached
    bool fifty_ = false;
    bool hundred_ = false;
    std::int64_t best_ = 0;
    std::int64_t runLength_ = 0;  // the run going on now
    std::int64_t runFirst_ = 0;
    std::vector<Milestone> reached_;  // the ones that never move
    std::optional<Milestone> bestScore_;
    std::optional<Milestone> longestRun_;
};

// The milestones of a line from its start.
std::vector<Milestone> milestonesOf(const CareerStart& start,
                                    std::span<const history::MatchEntry> line);

// A score under this breaks a run.
inline constexpr std::int64_t kRunScore = 10;

}  // namespace battenley::ui::career_book

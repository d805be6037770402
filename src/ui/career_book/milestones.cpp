// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career_book/milestones.h"

#include <algorithm>

namespace battenley::ui::career_book {

using history::MatchEntry;

namespace {

constexpr std::int64_t kThousand = 1000;

}  // namespace

// Takes the line's own runs, fifties and hundreds away from the career's totals. With totals of
// 500 runs, 3 fifties and 1 hundred, and a line scoring 60 and 120, the start is 320 runs, 1 fifty
// and no hundred.
CareerStart startOf(const history::CareerSummary& career, std::span<const MatchEntry> line)
{
    CareerStart start{career.runs, career.fifties, career.hundreds, 0};
    std::int64_t lineBest = 0;
    for (const MatchEntry& match : line) {
        start.runs -= match.score;
        start.fifties -= match.score >= 50;
        start.hundreds -= match.score >= 100;
        lineBest = std::max(lineBest, match.score);
    }
    // A best equal to the line's own cannot be told apart from it: the line's
    // match is named.
    if (career.highScore > lineBest)
        start.highScore = career.highScore;
    // Totals that count fewer fifties or hundreds than the line holds give a start of zero, never
    // a negative count.
    start.fifties = std::max<std::int64_t>(start.fifties, 0);
    start.hundreds = std::max<std::int64_t>(start.hundreds, 0);
    return start;
}

// thousands_ is the last 1000 passed before the line. A start of 2,500 runs makes 3,000 the next
// one; a negative start counts as none passed. A fifty or hundred in the start means the line's
// first is not a milestone.
MilestoneReader::MilestoneReader(CareerStart start)
    : runs_(start.runs),
      thousands_(std::max<std::int64_t>(start.runs, 0) / kThousand),
      fifty_(start.fifties > 0),
      hundred_(start.hundreds > 0),
      best_(start.highScore)
{
}

void MilestoneReader::add(const MatchEntry& match)
{
    const std::int64_t at = match.number;
    const auto reached = [&](Milestone::Kind kind, std::int64_t value) {
        reached_.push_back({kind, at, value, at});
    };
    if (match.promoted)
        reached(match.level >= kCaptainLevel ? Milestone::Kind::Captain : Milestone::Kind::Promoted,
                match.level);
    if (match.score >= 50 && !fifty_) {
        fifty_ = true;
        reached(Milestone::Kind::FirstFifty, match.score);
    }
    if (match.score >= 100 && !hundred_) {
        hundred_ = true;
        reached(Milestone::Kind::FirstHundred, match.score);
    }
    // Runs can fall (a negative score): a thousand counts the first time only.
    runs_ += match.score;
    // Because this is a loop, a total that passes more than one 1000 at once records each of them.
    while (runs_ >= (thousands_ + 1) * kThousand) {
        ++thousands_;
        reached(Milestone::Kind::Runs, thousands_ * kThousand);
    }
    // Only a strictly greater score counts, so a later equal score leaves the earlier match as the
    // best. Nothing is recorded until the start's high score is beaten.
    if (match.score > best_) {
        best_ = match.score;
        bestScore_ = Milestone{Milestone::Kind::BestScore, at, match.score, at};
    }
    // With scores of 12, 15 and 3 in matches 1 to 3, the longest run ends as length 2, at match 2,
    // from match 1.
    if (match.score >= kRunScore) {
        if (runLength_++ == 0)
            runFirst_ = at;
        if (!longestRun_ || runLength_ > longestRun_->value)
            longestRun_ = Milestone{Milestone::Kind::LongestRun, at, runLength_, runFirst_};
    } else {
        runLength_ = 0;
    }
}

std::vector<Milestone> MilestoneReader::milestones() const
{
    std::vector<Milestone> all = reached_;
    for (const std::optional<Milestone>& moving : {bestScore_, longestRun_})
        if (moving)
            all.push_back(*moving);
    // The stable sort keeps the order pushed within one match: promotions, firsts and thousands,
    // then best score, then longest run.
    std::stable_sort(all.begin(), all.end(),
                     [](const Milestone& a, const Milestone& b) { return a.match < b.match; });
    return all;
}

std::vector<Milestone> milestonesOf(const CareerStart& start, std::span<const MatchEntry> line)
{
    MilestoneReader reader(start);
    for (const MatchEntry& match : line)
        reader.add(match);
    return reader.milestones();
}

}  // namespace battenley::ui::career_book

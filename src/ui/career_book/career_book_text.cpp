// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career_book/career_book_text.h"

#include <array>
#include <string_view>

#include "career/progression.h"
#include "ui/shared/text.h"

namespace battenley::ui::career_book {

using history::Ending;

QString levelName(int level)
{
    // An empty name from the shared table means the level has no name, so level 7 then reads
    // "Level 7".
    const std::string_view name = battenley::levelName(level);
    return name.empty() ? QStringLiteral("Level %1").arg(level) : toQString(name);
}

QString endingName(CareerEnding ending)
{
    // A value outside the cases below falls through to an empty string.
    switch (ending) {
    case CareerEnding::NoMoneyForBat: return QStringLiteral("Game over");
    case CareerEnding::SkillExhausted: return QStringLiteral("Skill exhausted");
    case CareerEnding::Fired: return QStringLiteral("Fired");
    case CareerEnding::FoundGuilty: return QStringLiteral("Found guilty");
    case CareerEnding::Retired: return QStringLiteral("Retired");
    }
    return {};
}

QString endingText(const history::CareerSummary& career)
{
    // Puts the level after the ending, so a career fired at an unnamed level 7 reads "Fired (Level
    // 7)".
    const auto at = [&](CareerEnding how) {
        return QStringLiteral("%1 (%2)").arg(endingName(how), levelName(career.level));
    };
    // Each history ending that has a counterpart in CareerEnding takes its words from endingName,
    // so the two lists of words stay the same.
    switch (career.ending) {
    case Ending::InProgress: return QStringLiteral("In progress");
    case Ending::Left: return QStringLiteral("Left");
    case Ending::NoMoneyForBat: return at(CareerEnding::NoMoneyForBat);
    case Ending::SkillExhausted: return at(CareerEnding::SkillExhausted);
    case Ending::Fired: return at(CareerEnding::Fired);
    case Ending::FoundGuilty: return at(CareerEnding::FoundGuilty);
    case Ending::Retired: return at(CareerEnding::Retired);
    }
    // Reached only for a value outside the cases above.
    return QStringLiteral("Ended (%1)").arg(levelName(career.level));
}

QStringList matchEvents(const history::MatchEntry& match)
{
    QStringList events;
    // Events are listed in this fixed order, whatever order they happened in during the match.
    if (match.promoted)
        events << QStringLiteral("Promoted");
    if (match.newHighScore)
        events << QStringLiteral("New high score at this level");
    if (match.thousandRuns)
        events << QStringLiteral("1000 runs");
    if (match.batWornOut)
        events << QStringLiteral("Bat worn out");
    // At most one bookie event is listed; any other bookie state adds nothing.
    if (match.bookie == MatchEvents::Bookie::Taken)
        events << QStringLiteral("Bookie taken");
    else if (match.bookie == MatchEvents::Bookie::Refused)
        events << QStringLiteral("Bookie refused");
    else if (match.bookie == MatchEvents::Bookie::Offered)
        events << QStringLiteral("Bookie unanswered");
    return events;
}

QString milestoneText(const Milestone& milestone)
{
    using Kind = Milestone::Kind;
    switch (milestone.kind) {
    case Kind::FirstFifty: return QStringLiteral("First fifty: %1").arg(milestone.value);
    case Kind::FirstHundred: return QStringLiteral("First hundred: %1").arg(milestone.value);
    case Kind::Runs: return QStringLiteral("%1 runs in all").arg(milestone.value);
    case Kind::Promoted:
        // For a promotion, value holds the new level's number.
        return QStringLiteral("Promoted to %1").arg(levelName(static_cast<int>(milestone.value)));
    case Kind::Captain: return QStringLiteral("Made captain");
    case Kind::BestScore: return QStringLiteral("Best score: %1").arg(milestone.value);
    case Kind::LongestRun:
        // A run of one match reads in the singular and names no first match.
        return milestone.value == 1
            ? QStringLiteral("Longest run without a score under %1: 1 match").arg(kRunScore)
            : QStringLiteral("Longest run without a score under %1: %2 matches, from match %3")
                  .arg(kRunScore)
                  .arg(milestone.value)
                  .arg(milestone.firstMatch);
    }
    return {};
}

QString milestoneLines(const std::vector<Milestone>& milestones)
{
    QStringList lines;
    for (const Milestone& milestone : milestones)
        lines << QStringLiteral("Match %1: %2").arg(milestone.match).arg(milestoneText(milestone));
    return lines.join(QLatin1Char('\n'));
}

QString spendingText(const history::SpendingEntry& spent)
{
    // The price is rounded to whole rupees, so 1499.6 is shown as "Rs. 1500".
    const QString price = QStringLiteral("Rs. %1").arg(spent.price, 0, 'f', 0);
    if (spent.kind == history::SpendingEntry::Kind::Bat)
        return QStringLiteral("New bat for %1").arg(price);
    static const std::array<QString, 3> practice = {QStringLiteral("Nets practice"),
                                                    QStringLiteral("Medical enhancements"),
                                                    QStringLiteral("Physical exercise")};
    // practiceOption indexes the three names in order; a negative or larger value falls back to
    // "Practice".
    const QString what =
        spent.practiceOption >= 0 && spent.practiceOption < static_cast<int>(practice.size())
        ? practice[static_cast<std::size_t>(spent.practiceOption)]
        : QStringLiteral("Practice");
    return QStringLiteral("%1 for %2, skill +%3").arg(what, price).arg(spent.skillGain);
}

// A trailing average over the last span values. For {2, 4, 6, 8} with span 2 the result is {2, 3,
// 5, 7}. Before the window fills, the average is over the values so far, and span 0 gives the
// running average {2, 3, 4, 5}.
std::vector<double> movingAverage(const std::vector<double>& values, std::size_t span)
{
    std::vector<double> averages;
    averages.reserve(values.size());
    double sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sum += values[i];
        // The value leaving the window is taken off the running sum, so no window is summed again.
        if (span > 0 && i >= span)
            sum -= values[i - span];
        const std::size_t count = span > 0 && i + 1 > span ? span : i + 1;
        averages.push_back(sum / static_cast<double>(count));
    }
    return averages;
}

double averageOf(const history::CareerSummary& career)
{
    // Zero or a negative count gives 0 rather than dividing by it.
    if (career.matches <= 0)
        return 0;
    return static_cast<double>(career.runs) / static_cast<double>(career.matches);
}

QString averageText(const history::CareerSummary& career)
{
    // Two decimals, so 250 runs in 3 matches read "83.33".
    return QString::number(averageOf(career), 'f', 2);
}

QString momentText(const QDateTime& moment)
{
    if (!moment.isValid())
        return {};
    // Shown in local time to the minute; an invalid moment gives an empty string.
    return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString momentInLine(const QDateTime& moment)
{
    // A no-break space keeps the date and the time together when a line wraps.
    return momentText(moment).replace(QLatin1Char(' '), QChar(0x00a0));
}

}  // namespace battenley::ui::career_book

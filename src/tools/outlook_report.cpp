// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/outlook_report.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "career/progression.h"
#include "outlook/policy.h"

#include "tools/json_layout.h"
#include "tools/terminal_text.h"

namespace battenley::tools {
namespace {

// The width of a terminal the tables are written for.
constexpr std::size_t kLineWidth = 100;

// A level the career already holds, in place of its chance.
constexpr const char* kReached = "reached";

// The JSON's keys; the labels are the engine's names.
constexpr const char* kLevelKeys[kOutlookLevels] = {"city", "state", "international", "captain"};
// The key at index i names the ending stored at outlook.endings[i], and endingLabel casts the same
// i to OutlookEnding, so this list, the enumeration and the outlook's array must stay in one
// order; reordering any one of them puts a key on the wrong figure.
constexpr const char* kEndingKeys[kOutlookEndings] = {
    "no_money_for_bat", "skill_exhausted", "fired",     "found_guilty",
    "retired",          "still_playing",   "broken_off"};

// The loop index is cast straight to the enumeration, so index i of outlook.reached and kLevelKeys
// must be the level with that enumerator value.
std::string_view levelLabel(std::size_t i)
{
    return outlookLevelName(static_cast<OutlookLevel>(i));
}
std::string_view endingLabel(std::size_t i)
{
    return outlookEndingName(static_cast<OutlookEnding>(i));
}

// Pads with blanks to at least `width` and never cuts: "abc" at width 5 becomes "abc  ", while a
// text longer than `width` comes back whole and pushes whatever follows it to the right.
std::string padded(std::string_view text, std::size_t width)
{
    std::string out(text);
    out.resize(std::max(out.size(), width), ' ');
    return out;
}

// Decimal digits of any integer type, without locale or padding.
template <typename Number>
std::string whole(Number n)
{
    // 24 characters hold the longest 64-bit value, 20 digits, or 19 digits with a sign, so
    // to_chars has room and res.ptr marks the end of the digits.
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, res.ptr);
}

}  // namespace

// A level without a full name reads "level 7" for level 7; a named one comes back lowered letter
// by letter.
std::string levelName(std::int16_t level)
{
    const std::string_view name = levelFullName(level);
    if (name.empty())
        return "level " + whole(level);
    // In a sentence: the career's names are plain ASCII.
    std::string lower(name);
    // Only A to Z are changed, so any byte outside plain ASCII letters is left as it is.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// `share` is a fraction, not a percentage: 0.5 gives "50.00 %" and 0.1234 gives "12.34 %", always
// with two decimals and the " %" that hundredths later strips.
std::string percent(double share)
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, share * 100, std::chars_format::fixed, 2);
    return std::string(buf, res.ptr) + " %";
}

// The player's name, skill and balance come from the saved file, so each passes through
// terminalText before the line is wrapped at kLineWidth with no indent.
void printHeading(std::ostream& out, const SavedGame& game)
{
    const CareerRecord& record = game.record;
    out << wrappedText("Career outlook for " + terminalText(record.playerName) + " ("
                           + levelName(record.level) + ", " + whole(record.matches.count())
                           + " matches at this level, skill " + terminalText(record.skill.text())
                           + ", balance Rs." + terminalText(record.balance.text()) + ")",
                       kLineWidth, "", "");
}

// The count is passed apart from the request: the single outlook gives the careers it finished,
// the comparison the careers it asked for.
void printRunLine(std::ostream& out, const OutlookRequest& request, std::int64_t careers,
                  bool cancelled)
{
    out << whole(careers) << " careers played on, seed " << whole(request.seed) << ", at most "
        << whole(request.matchCap) << " matches each"
        << (request.thousandRunBonusGiven ? ", 1000-run bonus already given" : "") << ".\n";
    // A stopped run still prints its figures; this line warns that they rest on fewer careers.
    if (cancelled)
        out << "The run was stopped early; these are the careers it finished.\n";
}

void printTable(std::ostream& out, const SavedGame& game, const OutlookRequest& request,
                const Policy& policy, const Outlook& outlook)
{
    printHeading(out, game);
    out << "Played by a simulated player who " << describePolicy(policy) << "\n";
    printRunLine(out, request, outlook.careers, outlook.cancelled);

    // Each row is the label padded to 34 columns, then the share right-aligned in 8: "12.34 %" (7
    // characters) gets one blank, "100.00 %" none, and "reached" one; only a row with a
    // Probability gets its interval.
    const auto line = [&out](std::string_view label, const Probability* p) {
        std::string padded(label);
        padded.resize(std::max<std::size_t>(padded.size(), 34), ' ');
        std::string share = p ? percent(p->estimate) : kReached;
        share.insert(0, share.size() < 8 ? 8 - share.size() : 0, ' ');
        out << "  " << padded << share;
        if (p)
            out << "   (" << percent(p->low) << " to " << percent(p->high) << ")";
        out << "\n";
    };
    out << "\nReaches (chance, 95 % interval)\n";
    for (std::size_t i = 0; i < kOutlookLevels; ++i)
        line(levelLabel(i), outlookLevelHeld(game.record.level, i) ? nullptr : &outlook.reached[i]);
    out << "\nEnds (chance, 95 % interval)\n";
    for (std::size_t i = 0; i < kOutlookEndings; ++i)
        line(endingLabel(i), &outlook.endings[i]);
    out << "\nMatches left: median " << whole(outlook.medianMatches) << ", 90th percentile "
        << whole(outlook.percentile90Matches) << "\n";
    // The runs have a median only here; the mean and its interval appear in the JSON.
    out << "Runs from now to the end of the career: median " << whole(outlook.medianRuns) << "\n";
}

namespace {

// The JSON's words for the practices.
std::string_view practiceKey(PracticeChoice practice)
{
    // Every enumerator has its word; the return after the switch gives "never" for a value outside
    // the enumeration.
    switch (practice) {
    case PracticeChoice::Never: return "never";
    case PracticeChoice::Nets: return "nets";
    case PracticeChoice::Physical: return "physical";
    case PracticeChoice::Medical: return "medical";
    case PracticeChoice::BestValue: return "best_value";
    }
    return "never";
}

}  // namespace

// ordered_json keeps insertion order, so the keys come out in the order they are set here.
nlohmann::ordered_json jsonPolicy(const Policy& policy)
{
    nlohmann::ordered_json json;
    json["policy"] = describePolicy(policy);
    json["takes_bookie_money"] = policy.takeBookie;
    // The guilty chance appears only for a way that takes the bookie's money; a way that refuses
    // has no such key.
    if (policy.takeBookie)
        json["guilty_chance_per_acceptance"] = guiltyChancePerAcceptance();
    json["bookie_answer"] = policy.takeBookie ? "ok" : "cancel";
    // 0: only when the old bat is worn out.
    json["buy_bat_at_percent"] = policy.buyBatAt;
    json["practice"] = practiceKey(policy.practice);
    json["keep_after_practice"] = policy.keepAfterPractice;
    return json;
}

nlohmann::ordered_json jsonHeading(const SavedGame& game)
{
    nlohmann::ordered_json json;
    json["player"] = game.record.playerName;
    json["level"] = game.record.level;
    json["level_name"] = levelName(game.record.level);
    return json;
}

// A brace list of key and value pairs makes a JSON object with the four members in this order.
nlohmann::ordered_json jsonShare(const Probability& p)
{
    return {{"count", p.count}, {"probability", p.estimate}, {"low", p.low}, {"high", p.high}};
}

// Unlike the table, a held level keeps its count and interval in the JSON, next to
// "already_reached".
nlohmann::ordered_json jsonFigures(const Outlook& outlook, std::int16_t level)
{
    nlohmann::ordered_json json;
    // The assignment returns a reference to the new member, so the loop fills it in place without
    // looking the key up again.
    nlohmann::ordered_json& reached = json["reached"] = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < kOutlookLevels; ++i) {
        nlohmann::ordered_json& figure = reached[kLevelKeys[i]] = jsonShare(outlook.reached[i]);
        figure["already_reached"] = outlookLevelHeld(level, i);
    }
    nlohmann::ordered_json& endings = json["endings"] = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < kOutlookEndings; ++i)
        endings[kEndingKeys[i]] = jsonShare(outlook.endings[i]);
    json["median_matches_left"] = outlook.medianMatches;
    json["percentile_90_matches_left"] = outlook.percentile90Matches;
    json["median_runs_to_end"] = outlook.medianRuns;
    // The mean runs carries its 95 % interval; the median runs next to it is a single number.
    json["mean_runs_to_end"] = {{"mean", outlook.meanRuns.estimate},
                                {"low", outlook.meanRuns.low},
                                {"high", outlook.meanRuns.high}};
    return json;
}

// update copies each member of the other object into this one, so the order is heading, policy,
// run, then figures.
void printJson(std::ostream& out, const SavedGame& game, const OutlookRequest& request,
               const Policy& policy, const Outlook& outlook)
{
    nlohmann::ordered_json json = jsonHeading(game);
    json.update(jsonPolicy(policy));
    json["seed"] = request.seed;
    json["careers"] = outlook.careers;
    json["match_cap"] = request.matchCap;
    json["thousand_run_bonus_given"] = request.thousandRunBonusGiven;
    json["cancelled"] = outlook.cancelled;
    json.update(jsonFigures(outlook, game.record.level));
    writeJson(out, json);
}

namespace {

// The members every run shares; callers add "careers" themselves, as the comparison and the coach
// count them differently.
void runJson(nlohmann::ordered_json& json, const OutlookRequest& request)
{
    json["seed"] = request.seed;
    json["match_cap"] = request.matchCap;
    json["thousand_run_bonus_given"] = request.thousandRunBonusGiven;
}

// "12.34 % (11.90 % to 12.80 %)", or for runs "median 12 runs (mean 1234.5
// runs, 95 % interval 1200.1 to 1268.9)": the median first, since the mean
// is pulled up by the few careers that last.
std::string figureText(const GoalFigure& figure, CoachGoal goal)
{
    // For every goal except the most runs the figure's three numbers are shares, shown as
    // percentages.
    if (goal != CoachGoal::MostRuns)
        return percent(figure.estimate) + " (" + percent(figure.low) + " to " + percent(figure.high)
            + ")";
    // Runs are counts, so they are shown with one decimal and no " %": 1234.5 reads "1234.5".
    const auto one = [](double v) {
        char buf[48];
        const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1);
        return std::string(buf, res.ptr);
    };
    // A figure without a median prints "median 0".
    return "median " + whole(figure.medianRuns.value_or(0)) + " runs (mean " + one(figure.estimate)
        + " runs, 95 % interval " + one(figure.low) + " to " + one(figure.high) + ")";
}

// A way's figure and its settings; the estimate is a chance, or for the
// most runs the mean, with the median beside it.
nlohmann::ordered_json figureJson(const Policy& policy, const GoalFigure& figure)
{
    nlohmann::ordered_json json = jsonPolicy(policy);
    json.update(nlohmann::ordered_json{
        {"estimate", figure.estimate}, {"low", figure.low}, {"high", figure.high}});
    // "median_runs" is written only when the figure has one, so a reader must allow for its
    // absence.
    if (figure.medianRuns)
        json["median_runs"] = *figure.medianRuns;
    return json;
}

// The comparison's columns: the label, then a column for each way, its
// figures right-aligned under the way's name after a gap. Each chance takes
// two lines, "23.55 %" and below it the interval "(21.74-25.46)", so that
// four ways fit beside the longest label.
constexpr std::size_t kComparedLabel = 33;  // "  Broken off: values out of range"
// Column sums: 33 for the label plus 16 for each way (gap and cell); four ways take 33 + 64 = 97
// columns, within 100, and a fifth would fail the assertion.
constexpr std::size_t kComparedGap = 2;
constexpr std::size_t kComparedCell = 14;  // "(99.81-100.00)"
static_assert(kComparedLabel + kComparedPolicies.size() * (kComparedGap + kComparedCell)
                  <= kLineWidth,
              "the compared ways fit a terminal's width");

// Drops the last two characters, the " %" percent always ends with: "23.55 %" becomes "23.55".
std::string hundredths(double share)
{
    std::string text = percent(share);
    text.resize(text.size() - 2);  // without the " %"
    return text;
}

}  // namespace

// Every way plays the requested number of careers, so the run line takes request.careers rather
// than any one way's count.
void printComparisonTable(std::ostream& out, const SavedGame& game, const OutlookRequest& request,
                          const Comparison& comparison)
{
    printHeading(out, game);
    printRunLine(out, request, request.careers, comparison.cancelled);
    out << "Every way plays the same careers: the differences come from the ways.\n";
    out << "\nWays of playing (each a simulated player who ...)\n";
    for (const WayOutlook& way : comparison.ways)
        out << wrappedText(std::string(way.name) + ": " + describePolicy(way.policy), kLineWidth,
                           "  ", "    ");
    out << "\nEach chance has its 95 % interval on the line below it.\n";

    // A line of the label and one cell for each way, without trailing blanks.
    const auto emit = [&out](std::string_view label, const std::vector<std::string>& cells) {
        // Each cell is right-aligned in a 16-column slot: "23.55 %" (7 characters) gets 9 blanks
        // before it; a cell wider than 14 keeps just the two-blank gap.
        std::string line = padded(label, kComparedLabel);
        for (const std::string& cell : cells) {
            line.append(kComparedGap + kComparedCell - std::min(cell.size(), kComparedCell), ' ');
            line += cell;
        }
        // A row whose cells are all empty ends at its label instead of trailing blanks.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out << line << "\n";
    };
    // The ways' names head each group, one over each column of figures.
    std::vector<std::string> names;
    for (const WayOutlook& way : comparison.ways)
        names.emplace_back(way.name);
    // The share of each way's careers, or "reached" for a level the career holds.
    const auto chances = [&](std::string_view label, bool held, auto share) {
        // `share` picks one Probability out of an Outlook, so one lambda serves both the levels
        // and the endings.
        std::vector<std::string> shares;
        std::vector<std::string> intervals;
        for (const WayOutlook& way : comparison.ways) {
            const Probability& p = share(way.outlook);
            // A held level shows "reached" in every column; its intervals are built but not
            // printed.
            shares.push_back(held ? kReached : percent(p.estimate));
            intervals.push_back("(" + hundredths(p.low) + "-" + hundredths(p.high) + ")");
        }
        emit("  " + std::string(label), shares);
        if (!held)
            emit("", intervals);
    };

    out << "\n";
    emit("Reaches (chance, 95 % interval)", names);
    // Whether a level is held depends on the saved career alone, so it is the same for every way.
    for (std::size_t i = 0; i < kOutlookLevels; ++i)
        chances(levelLabel(i), outlookLevelHeld(game.record.level, i),
                [i](const Outlook& o) -> const Probability& { return o.reached[i]; });
    out << "\n";
    emit("Ends (chance, 95 % interval)", names);
    for (std::size_t i = 0; i < kOutlookEndings; ++i)
        chances(endingLabel(i), false,
                [i](const Outlook& o) -> const Probability& { return o.endings[i]; });

    // The last rows are medians only, with no interval line beneath them.
    std::vector<std::string> matches;
    std::vector<std::string> runs;
    for (const WayOutlook& way : comparison.ways) {
        matches.push_back(whole(way.outlook.medianMatches));
        runs.push_back(whole(way.outlook.medianRuns));
    }
    out << "\n";
    emit("Matches left (median)", matches);
    emit("Runs to the end (median)", runs);
}

void printComparisonJson(std::ostream& out, const SavedGame& game, const OutlookRequest& request,
                         const Comparison& comparison)
{
    nlohmann::ordered_json json = jsonHeading(game);
    runJson(json, request);
    // The top "careers" is the number asked for; each way's entry below gives its own outlook's
    // count.
    json["careers"] = request.careers;
    json["cancelled"] = comparison.cancelled;
    nlohmann::ordered_json& ways = json["ways"] = nlohmann::ordered_json::array();
    for (const WayOutlook& way : comparison.ways) {
        nlohmann::ordered_json entry;
        entry["name"] = way.name;
        entry.update(jsonPolicy(way.policy));
        entry["careers"] = way.outlook.careers;
        entry.update(jsonFigures(way.outlook, game.record.level));
        ways.push_back(std::move(entry));
    }
    writeJson(out, json);
}

// The search counts come from the request and the advice together: screen careers and finalists as
// asked, candidates and confirm careers as the coach reports.
void printAdviceTable(std::ostream& out, const SavedGame& game, const CoachRequest& request,
                      const CoachAdvice& advice)
{
    printHeading(out, game);
    out << "Goal: " << coachGoalName(advice.goal) << "\n";
    out << "Searched " << advice.candidates << " ways of playing with "
        << whole(request.screenCareers) << " careers each, then confirmed the best "
        << request.finalists << " and the player who plays and waits with "
        << whole(advice.confirmCareers) << " other careers each (seed "
        << whole(request.outlook.seed) << ")"
        << (request.outlook.thousandRunBonusGiven ? ", 1000-run bonus already given" : "") << ".\n";
    // A stopped search prints no figures, no advice and no note on the bookie.
    if (advice.cancelled) {
        out << "The search was stopped before it ended.\n";
        return;
    }
    out << "\nPlays and waits: " << figureText(advice.playsAndWaitsFigure, advice.goal) << "\n";
    if (advice.beatsPlaysAndWaits) {
        out << "Best way found: " << policySentence(advice.best) << "\n";
        out << "  " << figureText(advice.bestFigure, advice.goal) << "\n";
    } else {
        out << "No way found beats the player who plays and waits beyond the 95 % intervals.\n";
        // The closest way is shown only when it differs from plays and waits; the negated == needs
        // just an equality operator on Policy.
        if (!(advice.best == kPlaysAndWaitsPolicy))
            out << "Closest: " << policySentence(advice.best) << "\n  "
                << figureText(advice.bestFigure, advice.goal) << "\n";
    }
    // The closing note says whether match fixing was part of the search, and how to ask for it.
    out << (request.allowBookie
                ? "\nWays that take the bookie's money (match fixing) were searched too, as "
                  "asked.\n"
                : "\nWays that take the bookie's money (match fixing) were left out; "
                  "--allow-bookie searches them too.\n");
    // The warning is printed after every finished search, whether a better way was found or not.
    out << "\nThe best way found is not proven the best: the search tried these ways only, and "
           "no one\nknows the draws a real career will meet.\n";
}

void printAdviceJson(std::ostream& out, const SavedGame& game, const CoachRequest& request,
                     const CoachAdvice& advice)
{
    nlohmann::ordered_json json = jsonHeading(game);
    runJson(json, request.outlook);
    json["goal"] = coachGoalKey(advice.goal);
    json["goal_name"] = coachGoalName(advice.goal);
    json["candidates"] = advice.candidates;
    json["screen_careers"] = request.screenCareers;
    json["finalists"] = request.finalists;
    json["confirm_careers"] = advice.confirmCareers;
    json["cancelled"] = advice.cancelled;
    json["allow_bookie"] = request.allowBookie;
    // Built once and written under both keys, so the two members always hold the same object.
    const nlohmann::ordered_json waiting =
        figureJson(kPlaysAndWaitsPolicy, advice.playsAndWaitsFigure);
    // "honest" and "beats_honest" are the old names of "plays_and_waits" and
    // "beats_plays_and_waits", kept for scripts that read them.
    json["honest"] = waiting;
    json["plays_and_waits"] = waiting;
    json["best"] = figureJson(advice.best, advice.bestFigure);
    json["beats_honest"] = advice.beatsPlaysAndWaits;
    json["beats_plays_and_waits"] = advice.beatsPlaysAndWaits;
    writeJson(out, json);
}

}  // namespace battenley::tools

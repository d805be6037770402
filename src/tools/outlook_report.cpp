// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/outlook_report.h"

#include <algorithm>
#include <charconv>

#include "tools/json_layout.h"
#include "tools/terminal_text.h"

namespace battenley::tools {
namespace {

struct Row {
    const char* key;    // in the JSON
    const char* label;  // in the table
};

constexpr Row kLevelRows[kOutlookLevels] = {
    {"city", "City team"},
    {"state", "State team"},
    {"international", "International team"},
    {"captain", "Captain"},
};

constexpr Row kEndingRows[kOutlookEndings] = {
    {"no_money_for_bat", "Game over: no money for a bat"},
    {"skill_exhausted", "Skill exhausted"},
    {"fired", "Fired"},
    {"found_guilty", "Found guilty of match fixing"},
    {"retired", "Retired as captain"},
    {"still_playing", "Still playing at the cap"},
    {"broken_off", "Broken off: values out of range"},
};

template <typename Number>
std::string whole(Number n)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, res.ptr);
}

}  // namespace

std::string levelName(std::int16_t level)
{
    switch (level) {
    case 0: return "club";
    case 1: return "city team";
    case 2: return "state team";
    case 3: return "international team";
    case 4: return "captain";
    default: return "level " + whole(level);
    }
}

std::string percent(double share)
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, share * 100, std::chars_format::fixed, 2);
    return std::string(buf, res.ptr) + " %";
}

void printHeading(std::ostream& out, const SavedGame& game)
{
    const CareerRecord& record = game.record;
    out << "Career outlook for " << terminalText(record.playerName) << " ("
        << levelName(record.level) << ", " << record.matches.count()
        << " matches at this level, skill " << terminalText(record.skill.text())
        << ", balance Rs." << terminalText(record.balance.text()) << ")\n";
}

void printRunLine(std::ostream& out, const OutlookRequest& request, std::int64_t careers,
                  bool cancelled)
{
    out << whole(careers) << " careers played on, seed " << whole(request.seed) << ", at most "
        << whole(request.matchCap) << " matches each"
        << (request.thousandRunBonusGiven ? ", 1000-run bonus already given" : "") << ".\n";
    if (cancelled)
        out << "The run was stopped early; these are the careers it finished.\n";
}

void printTable(std::ostream& out, const SavedGame& game, const OutlookRequest& request,
                std::string_view policy, const Outlook& outlook)
{
    printHeading(out, game);
    out << "Player: " << policy << "\n";
    printRunLine(out, request, outlook.careers, outlook.cancelled);

    const auto line = [&out](std::string_view label, const Probability& p) {
        std::string padded(label);
        padded.resize(std::max<std::size_t>(padded.size(), 34), ' ');
        std::string share = percent(p.estimate);
        share.insert(0, share.size() < 8 ? 8 - share.size() : 0, ' ');
        out << "  " << padded << share << "   (" << percent(p.low) << " to " << percent(p.high)
            << ")\n";
    };
    out << "\nReaches (chance, 95 % interval)\n";
    for (std::size_t i = 0; i < kOutlookLevels; ++i)
        line(kLevelRows[i].label, outlook.reached[i]);
    out << "\nEnds (chance, 95 % interval)\n";
    for (std::size_t i = 0; i < kOutlookEndings; ++i)
        line(kEndingRows[i].label, outlook.endings[i]);
    out << "\nMatches left: median " << whole(outlook.medianMatches) << ", 90th percentile "
        << whole(outlook.percentile90Matches) << "\n";
    out << "Runs from now to the end of the career: median " << whole(outlook.medianRuns) << "\n";
}

nlohmann::ordered_json jsonHeading(const SavedGame& game)
{
    nlohmann::ordered_json json;
    json["player"] = game.record.playerName;
    json["level"] = game.record.level;
    return json;
}

nlohmann::ordered_json jsonShare(const Probability& p)
{
    return {{"count", p.count}, {"probability", p.estimate}, {"low", p.low}, {"high", p.high}};
}

nlohmann::ordered_json jsonFigures(const Outlook& outlook)
{
    nlohmann::ordered_json json;
    nlohmann::ordered_json& reached = json["reached"] = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < kOutlookLevels; ++i)
        reached[kLevelRows[i].key] = jsonShare(outlook.reached[i]);
    nlohmann::ordered_json& endings = json["endings"] = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < kOutlookEndings; ++i)
        endings[kEndingRows[i].key] = jsonShare(outlook.endings[i]);
    json["median_matches_left"] = outlook.medianMatches;
    json["percentile_90_matches_left"] = outlook.percentile90Matches;
    json["median_runs_to_end"] = outlook.medianRuns;
    return json;
}

void printJson(std::ostream& out, const SavedGame& game, const OutlookRequest& request,
               std::string_view policy, const Outlook& outlook)
{
    nlohmann::ordered_json json = jsonHeading(game);
    json["policy"] = policy;
    json["seed"] = request.seed;
    json["careers"] = outlook.careers;
    json["match_cap"] = request.matchCap;
    json["thousand_run_bonus_given"] = request.thousandRunBonusGiven;
    json["cancelled"] = outlook.cancelled;
    json.update(jsonFigures(outlook));
    writeJson(out, json);
}

}  // namespace battenley::tools

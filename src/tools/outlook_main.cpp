// SPDX-License-Identifier: GPL-3.0-or-later
// battenley-outlook: how a saved career is likely to go on, from many
// continuations played through the game's own press.
//
//   battenley-outlook FILE.gam [--careers N] [--seed S] [--threads T]
//                     [--bonus-given] [--json]
//
// Exit status: 0 with the outlook printed; 2 when the file is missing,
// unreadable, not a saved game or damaged (the reason on standard error);
// 64 for arguments it does not understand (a usage line on standard error).
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "outlook/honest_player.h"
#include "outlook/outlook.h"
#include "save/saved_game.h"

namespace battenley {
namespace {

constexpr int kFileProblem = 2;
constexpr int kUsageProblem = 64;  // EX_USAGE

// As the game: nothing larger is a saved game.
constexpr std::uintmax_t kLargestSavedGame = 64 * 1024 * 1024;
constexpr std::int64_t kMostCareers = 10'000'000;
constexpr unsigned kMostThreads = 256;

constexpr std::string_view kUsage =
    "usage: battenley-outlook FILE.gam [--careers N] [--seed S] [--threads T] [--bonus-given] "
    "[--json]\n";

struct Options {
    std::string path;
    std::int64_t careers = 10000;
    std::uint64_t seed = 1;
    unsigned threads = 0;
    bool bonusGiven = false;
    bool json = false;
};

template <typename Number>
std::optional<Number> wholeNumber(std::string_view text, Number lowest, Number highest)
{
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// The options, or a line saying what is wrong with them.
std::variant<Options, std::string> parseArguments(const std::vector<std::string_view>& args)
{
    Options options;
    bool havePath = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view value;
        bool hasValue = false;
        if (arg.starts_with("--")) {
            if (const auto equals = arg.find('='); equals != std::string_view::npos) {
                value = arg.substr(equals + 1);
                arg = arg.substr(0, equals);
                hasValue = true;
            }
        }
        const auto takeValue = [&]() -> std::optional<std::string_view> {
            if (hasValue)
                return value;
            if (i + 1 < args.size())
                return args[++i];
            return std::nullopt;
        };
        const auto flag = [&](bool& target) -> std::optional<std::string> {
            if (hasValue)
                return std::string(arg) + " takes no value";
            target = true;
            return std::nullopt;
        };
        std::optional<std::string> problem;
        if (arg == "--careers") {
            const auto text = takeValue();
            const auto n = text ? wholeNumber<std::int64_t>(*text, 1, kMostCareers) : std::nullopt;
            if (!n)
                return "--careers needs a whole number from 1 to 10000000";
            options.careers = *n;
        } else if (arg == "--seed") {
            const auto text = takeValue();
            const auto n = text ? wholeNumber<std::uint64_t>(*text, 0, UINT64_MAX) : std::nullopt;
            if (!n)
                return "--seed needs a whole number from 0 to 18446744073709551615";
            options.seed = *n;
        } else if (arg == "--threads") {
            const auto text = takeValue();
            const auto n = text ? wholeNumber<unsigned>(*text, 1, kMostThreads) : std::nullopt;
            if (!n)
                return "--threads needs a whole number from 1 to 256";
            options.threads = *n;
        } else if (arg == "--json") {
            problem = flag(options.json);
        } else if (arg == "--bonus-given") {
            problem = flag(options.bonusGiven);
        } else if (arg.starts_with("-") && arg != "-") {
            return "unknown option " + std::string(arg);
        } else if (havePath) {
            return "only one saved game at a time";
        } else {
            options.path = std::string(arg);
            havePath = true;
        }
        if (problem)
            return *problem;
    }
    if (!havePath)
        return "no saved game named";
    return options;
}

// A file's bytes, or why they cannot be had.
struct FileRead {
    std::string bytes;
    std::string problem;  // empty when the bytes were read
};

FileRead refused(std::string why) { return {{}, std::move(why)}; }

// Only a plain file of at most 64 MiB can be a saved game: a named pipe may
// wait for ever for a writer, and a device may never end.
FileRead readWhole(const std::string& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return refused("The saved game " + path + " does not exist.");
    if (error)
        return refused("The saved game " + path + " could not be read: " + error.message());
    if (!std::filesystem::is_regular_file(status))
        return refused(path + " is not a saved game file.");
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > kLargestSavedGame)
        return refused(path + " is too large to be a saved game.");

    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        const int why = errno;
        return refused("The saved game " + path + " could not be read"
                       + (why != 0 ? ": " + std::generic_category().message(why) : "."));
    }
    // Up to one byte past the limit, in case the file grew since it was measured.
    FileRead read;
    char piece[65536];
    while (read.bytes.size() <= kLargestSavedGame && file) {
        file.read(piece, sizeof piece);
        read.bytes.append(piece, static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad())
        return refused("The saved game " + path + " could not be read.");
    if (read.bytes.size() > kLargestSavedGame)
        return refused(path + " is too large to be a saved game.");
    return read;
}

std::string percent(double share)
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, share * 100, std::chars_format::fixed, 2);
    return std::string(buf, res.ptr) + " %";
}

std::string fraction(double share)
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, share, std::chars_format::fixed, 6);
    return std::string(buf, res.ptr);
}

std::string whole(std::int64_t n)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, res.ptr);
}

std::string wholeUnsigned(std::uint64_t n)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, res.ptr);
}

// A JSON string of UTF-8 text.
std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                constexpr char kHex[] = "0123456789abcdef";
                out += "\\u00";
                out += kHex[(c >> 4) & 0xF];
                out += kHex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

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

// The level as the person reading the outlook knows it.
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

void printTable(std::ostream& out, const SavedGame& game, const OutlookRequest& request,
                const Outlook& outlook)
{
    const CareerRecord& record = game.record;
    out << "Career outlook for " << record.playerName << " (" << levelName(record.level) << ", "
        << record.matches.count() << " matches at this level, skill " << record.skill
        << ", balance Rs." << record.balance << ")\n";
    out << "Player: " << HonestPlayer::kDescription << "\n";
    out << whole(outlook.careers) << " careers played on, seed " << wholeUnsigned(request.seed)
        << ", at most " << whole(request.matchCap) << " matches each"
        << (request.thousandRunBonusGiven ? ", 1000-run bonus already given" : "") << ".\n";
    if (outlook.cancelled)
        out << "The run was stopped early; these are the careers it finished.\n";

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

void printJson(std::ostream& out, const SavedGame& game, const OutlookRequest& request,
               const Outlook& outlook)
{
    const auto probability = [&out](const Probability& p) {
        out << "{\"count\": " << whole(p.count) << ", \"probability\": " << fraction(p.estimate)
            << ", \"low\": " << fraction(p.low) << ", \"high\": " << fraction(p.high) << "}";
    };
    out << "{\n  \"player\": " << jsonString(game.record.playerName) << ",\n";
    out << "  \"level\": " << game.record.level << ",\n";
    out << "  \"policy\": " << jsonString(HonestPlayer::kDescription) << ",\n";
    out << "  \"seed\": " << wholeUnsigned(request.seed) << ",\n";
    out << "  \"careers\": " << whole(outlook.careers) << ",\n";
    out << "  \"match_cap\": " << whole(request.matchCap) << ",\n";
    out << "  \"thousand_run_bonus_given\": " << (request.thousandRunBonusGiven ? "true" : "false")
        << ",\n";
    out << "  \"cancelled\": " << (outlook.cancelled ? "true" : "false") << ",\n";
    out << "  \"reached\": {";
    for (std::size_t i = 0; i < kOutlookLevels; ++i) {
        out << (i ? ",\n    " : "\n    ") << '"' << kLevelRows[i].key << "\": ";
        probability(outlook.reached[i]);
    }
    out << "\n  },\n  \"endings\": {";
    for (std::size_t i = 0; i < kOutlookEndings; ++i) {
        out << (i ? ",\n    " : "\n    ") << '"' << kEndingRows[i].key << "\": ";
        probability(outlook.endings[i]);
    }
    out << "\n  },\n";
    out << "  \"median_matches_left\": " << whole(outlook.medianMatches) << ",\n";
    out << "  \"percentile_90_matches_left\": " << whole(outlook.percentile90Matches) << ",\n";
    out << "  \"median_runs_to_end\": " << whole(outlook.medianRuns) << "\n}\n";
}

int run(const std::vector<std::string_view>& args)
{
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        std::cout << kUsage;
        return 0;
    }
    const auto parsed = parseArguments(args);
    if (const std::string* problem = std::get_if<std::string>(&parsed)) {
        std::cerr << "battenley-outlook: " << *problem << "\n" << kUsage;
        return kUsageProblem;
    }
    const Options& options = std::get<Options>(parsed);

    const FileRead file = readWhole(options.path);
    if (!file.problem.empty()) {
        std::cerr << file.problem << "\n";
        return kFileProblem;
    }
    const auto loaded = readSavedGame(file.bytes);
    if (const LoadRefusal* refusal = std::get_if<LoadRefusal>(&loaded)) {
        std::cerr << refusal->message << "\n";
        return kFileProblem;
    }
    const SavedGame& game = std::get<SavedGame>(loaded);

    OutlookRequest request;
    request.record = game.record;
    request.home = game.home;
    request.thousandRunBonusGiven = options.bonusGiven;
    request.careers = options.careers;
    request.seed = options.seed;
    request.threads = options.threads;
    const Outlook outlook = simulateOutlook(request, HonestPlayer{});
    if (options.json)
        printJson(std::cout, game, request, outlook);
    else
        printTable(std::cout, game, request, outlook);
    std::cout.flush();
    return std::cout ? 0 : kFileProblem;
}

}  // namespace
}  // namespace battenley

int main(int argc, char** argv)
{
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return battenley::run(args);
}

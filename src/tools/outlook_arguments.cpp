// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/outlook_arguments.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <CLI/CLI.hpp>

#include "tools/terminal_text.h"

namespace battenley::tools {
namespace {

// Upper bounds for --careers and --threads, matching the ranges given in their help and problem
// lines.
constexpr std::int64_t kMostCareers = 10'000'000;
constexpr unsigned kMostThreads = 256;

// Declared here because Described's help texts call it before its definition.
std::string whole(std::int64_t n);

// The options and what each one means to a player. The values are taken as
// text and read here, so that every wrong one gets the same clear line.
struct Texts {
    // Raw texts of the valued options; readArguments turns them into numbers only after CLI11 has
    // parsed the line.
    std::string careers;
    std::string seed;
    std::string threads;
    bool bonusGiven = false;
    bool json = false;
    bool compare = false;
    std::string coach;
    bool allowBookie = false;
    bool help = false;
    bool version = false;
    // The positional file names, to which readArguments adds every argument after "--".
    std::vector<std::string> files;
};

// Built afresh by readArguments and by helpText, so the options and their descriptions are defined
// in one place.
struct Described {
    CLI::App app{"How a saved Battenley career is likely to go on.", "battenley-outlook"};
    Texts texts;
    // readArguments searches these pairs both for CLI11 errors and for numbers out of range.
    std::vector<std::pair<CLI::Option*, std::string>> problems;  // a value's line when wrong

    Described()
    {
        // Called with no name, this removes CLI11's own help flag, so -h,--help can be added below
        // as an ordinary flag.
        app.set_help_flag();
        // Unknown arguments are kept instead of failing the parse, so readArguments can name the
        // first one itself, after the numbers are checked.
        app.allow_extras();
        const auto valued = [&](const char* name, std::string& target, const char* value,
                                const std::string& meaning, std::string problem) {
            // Each value is bound to a string, so CLI11 accepts any text and the range checks
            // happen in wholeNumber.
            CLI::Option* option = app.add_option(name, target, meaning)->type_name(value);
            problems.emplace_back(option, std::move(problem));
        };
        const auto flag = [&](const char* name, bool& target, const char* meaning) {
            // disable_flag_override makes a value such as --json=x an error rather than a setting,
            // which the paired line explains.
            CLI::Option* option = app.add_flag(name, target, meaning)->disable_flag_override();
            problems.emplace_back(option, option->get_name() + " takes no value");
        };
        valued("--careers", texts.careers, "N",
               "Play the career on N times, from 1 to 10000000 (" + whole(kDefaultOutlookCareers)
                   + " when not given); more careers give narrower intervals and take longer. "
                     "With --compare each way plays N careers; with --coach the best ways are "
                     "confirmed with N careers after every way has been tried with a tenth of "
                     "them.",
               "--careers needs a whole number from 1 to 10000000");
        valued("--seed", texts.seed, "S",
               "Start the chance from S, a whole number from 0 to 18446744073709551615 (1 when "
               "not given); the same file and seed always print the same outlook.",
               "--seed needs a whole number from 0 to 18446744073709551615");
        valued("--threads", texts.threads, "T",
               "Share the work among T threads, from 1 to 256 (one for each processor when not "
               "given); the figures are the same on any number of threads.",
               "--threads needs a whole number from 1 to 256");
        flag("--bonus-given", texts.bonusGiven,
             "Say that the game has already given its 1000-run bonus (5 skill points, given "
             "once each time the game is started, when a career's runs pass 1000) since it was "
             "last started, so the careers played on do not get it again.");
        flag("--json", texts.json, "Print the outlook as one JSON object instead of a table.");
        flag("--compare", texts.compare,
             "Play the career on in four ways side by side: one who plays and waits (never "
             "practises, buys a bat only when the old one is worn out), one who "
             "practises whenever a bat's price stays in the bank, one who buys a new bat at "
             "50 %, and one who takes the bookie's money.");
        valued("--coach", texts.coach, "GOAL",
               "Search the ways of playing (practice, when to buy a bat) for the best chance of "
               "GOAL: international (reach the international team), captain (become captain), "
               "retire-captain (retire as captain) or runs (score the most runs, by the mean; "
               "the median is shown beside it); the advice is the best way found, not a proven "
               "best. Every way searched turns the bookie down unless --allow-bookie is given.",
               "--coach needs one of international, captain, retire-captain, runs");
        flag("--allow-bookie", texts.allowBookie,
             "With --coach, search the ways that take the bookie's money too. Taking it is "
             "match fixing, and each acceptance risks being found guilty, which ends the "
             "career; without this option the coach never advises it.");
        flag("-h,--help", texts.help, "Print this help and exit.");
        flag("--version", texts.version, "Print the game's version and exit.");
        // The positional option has no problem line, so an error about it falls back to CLI11's
        // own text.
        app.add_option("file", texts.files, "The saved game to look ahead from.");
    }
};

std::string whole(std::int64_t n)
{
    char buf[24];
    // 24 characters hold any int64, whose longest form, with its minus sign, is 20.
    const auto res = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, res.ptr);
}

template <typename Number>
std::optional<Number> wholeNumber(const std::string& text, Number lowest, Number highest)
{
    Number value{};
    // from_chars accepts no leading blanks or '+', and for unsigned types no '-', so --seed -1 is
    // refused; overflow sets ec as well.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used: 12x stops at x and is refused, and so is an empty text.
    if (ec != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

}  // namespace

Arguments readArguments(const std::vector<std::string>& args)
{
    Described described;
    // After "--" every argument is a file name; CLI11 reads only the options before it.
    const auto separator = std::find(args.begin(), args.end(), "--");
    // Only the arguments before the first "--" are options; with no separator that is the whole
    // list.
    std::vector<std::string> options(args.begin(), separator);
    // Help and the version win over any mistake elsewhere on the line.
    for (const std::string& arg : options) {
        // Arguments are checked in order, so whichever of help and version comes first wins.
        if (arg == "-h" || arg == "--help")
            return ShowHelp{};
        if (arg == "--version")
            return ShowVersion{};
    }
    std::reverse(options.begin(), options.end());  // CLI11 takes them from the back
    try {
        described.app.parse(options);
    } catch (const CLI::ParseError& error) {
        // The message is matched against each option's name, either with its dashes and a colon
        // after it or bare with a space after it; the first match gives that option's own line,
        // and otherwise CLI11's text is returned as it stands.
        const std::string what = error.what();
        for (const auto& [option, problem] : described.problems) {
            std::string name = option->get_name();
            const std::string bare = name.substr(name.find_first_not_of('-'));
            if (what.starts_with(name + ":") || what.starts_with(bare + " "))
                return ArgumentProblem{problem};
        }
        return ArgumentProblem{what};
    }
    Texts& texts = described.texts;
    // Names after "--" are added to any positional file CLI11 found, so two files in total are
    // still refused below.
    if (separator != args.end())
        texts.files.insert(texts.files.end(), separator + 1, args.end());

    OutlookOptions read;
    const auto take = [&](const std::string& text, const char* name, auto lowest, auto highest,
                          auto& target) -> std::optional<ArgumentProblem> {
        CLI::Option* option = described.app.get_option(name);
        // An option that was not given leaves the default in OutlookOptions untouched.
        if (option->count() == 0)
            return std::nullopt;
        const auto value = wholeNumber(text, lowest, highest);
        if (!value) {
            for (const auto& [known, problem] : described.problems)
                if (known == option)
                    return ArgumentProblem{problem};
        }
        target = *value;
        return std::nullopt;
    };
    // The numbers are checked in this order, so when several are wrong the --careers line is the
    // one reported.
    if (auto problem =
            take(texts.careers, "--careers", std::int64_t{1}, kMostCareers, read.careers))
        return *problem;
    // Any value fits under UINT64_MAX, so only non-digits or overflow are refused.
    if (auto problem = take(texts.seed, "--seed", std::uint64_t{0}, UINT64_MAX, read.seed))
        return *problem;
    // The bounds must share one type because wholeNumber deduces Number from both; 1u and
    // kMostThreads make it unsigned, as std::int64_t{1} does for --careers.
    if (auto problem = take(texts.threads, "--threads", 1u, kMostThreads, read.threads))
        return *problem;
    // Unknown options are reported only after the numbers, because allow_extras kept them instead
    // of failing the parse.
    const std::vector<std::string> unknown = described.app.remaining();
    if (!unknown.empty())
        return ArgumentProblem{"unknown option " + unknown.front()};
    // Exactly one file must be named, whether before or after "--".
    if (texts.files.empty())
        return ArgumentProblem{"no saved game named"};
    if (texts.files.size() > 1)
        return ArgumentProblem{"only one saved game at a time"};
    // Whether --coach was given is read from its count, not from its text.
    if (described.app.get_option("--coach")->count() > 0) {
        read.coach = coachGoalFromKey(texts.coach);
        if (!read.coach)
            return ArgumentProblem{
                "--coach needs one of international, captain, retire-captain, runs"};
        if (texts.compare)
            return ArgumentProblem{"--compare and --coach cannot be used together"};
    } else if (texts.allowBookie) {
        return ArgumentProblem{"--allow-bookie works only with --coach"};
    }
    // Reached only when every check has passed; by now the list holds exactly one file.
    read.allowBookie = texts.allowBookie;
    read.compare = texts.compare;
    read.path = texts.files.front();
    read.bonusGiven = texts.bonusGiven;
    read.json = texts.json;
    return read;
}

namespace {

// `text` in lines of at most 78 columns, each after `indent` blanks.
std::string wrapped(const std::string& text, std::size_t indent)
{
    const std::string blanks(indent, ' ');
    // The same blanks begin the first line and every following one, so each paragraph is an evenly
    // indented block.
    return wrappedText(text, 78, blanks, blanks);
}

}  // namespace

std::string helpText()
{
    Described described;
    std::string text(kUsage);
    text += "\n"
        + wrapped(described.app.get_description()
                      + " The career is played on many times through the game's own match "
                        "rules, and the chance of each level and each ending is printed with its "
                        "95 % interval.",
                  0)
        + "\n";
    // The first pass prints only the positional file and the second every other option, so the
    // file comes before the Options heading; options appear in the order Described adds them.
    for (const CLI::Option* option : described.app.get_options()) {
        if (!option->get_positional())
            continue;
        text += "  FILE.gam\n" + wrapped(option->get_description(), 6);
    }
    text += "\nOptions:\n";
    for (const CLI::Option* option : described.app.get_options()) {
        if (option->get_positional())
            continue;
        std::string names;
        for (const std::string& name : option->get_snames())
            names += "-" + name + ", ";
        for (const std::string& name : option->get_lnames())
            names += "--" + name + ", ";
        // Drops the final comma and blank.
        names.resize(names.size() - 2);
        // Only options that take a value show a type name, as in --careers N; flags expect none.
        if (option->get_expected_min() > 0)
            names += " " + option->get_type_name();
        text += "  " + names + "\n" + wrapped(option->get_description(), 6);
    }
    text += "\n"
        + wrapped("Exit status: 0 with the outlook printed; 1 when it could not be worked out (the "
                  "reason on standard error); 2 when the file is missing, unreadable, not a "
                  "saved game or damaged (the file's name and what is wrong with it on standard "
                  "error); 64 for arguments it cannot use.",
                  0);
    return text;
}

}  // namespace battenley::tools

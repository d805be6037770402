// SPDX-License-Identifier: GPL-3.0-or-later
// battenley-outlook: how a saved career is likely to go on, from many
// continuations played through the game's own press.
//
// Exit status: 0 with the outlook printed; 1 when it could not be worked
// out (a message on standard error); 2 when the file is missing,
// unreadable, not a saved game or damaged (the file's name as given and the
// reason on standard error); 64 for arguments it does not understand (a
// usage line on standard error).
#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "outlook/coach.h"
#include "outlook/outlook.h"
#include "outlook/plays_and_waits_player.h"
#include "save/saved_game.h"
#include "tools/outlook_arguments.h"
#include "tools/outlook_report.h"
#include "tools/saved_game_file.h"
#include "tools/terminal_text.h"

namespace battenley::tools {
namespace {

constexpr int kNotWorkedOut = 1;
constexpr int kFileProblem = 2;
constexpr int kUsageProblem = 64;  // EX_USAGE

// "battenley-outlook: savegame.gam: Not a valid saved game": the file as the
// player named it, then what is wrong with it.
int refuseFile(const std::string& path, std::string_view problem)
{
    std::cerr << "battenley-outlook: " << terminalText(path) << ": " << terminalText(problem)
              << "\n";
    return kFileProblem;
}

int run(const OutlookOptions& options)
{
    const FileRead file = readSavedGameFile(options.path);
    if (!file.problem.empty())
        return refuseFile(options.path, file.problem);
    const auto loaded = readSavedGame(file.bytes);
    if (const LoadRefusal* refusal = std::get_if<LoadRefusal>(&loaded))
        return refuseFile(options.path, refusal->message);
    const SavedGame& game = std::get<SavedGame>(loaded);

    OutlookRequest request;
    request.record = game.record;
    request.home = game.home;
    request.thousandRunBonusGiven = options.bonusGiven;
    request.careers = options.careers;
    request.seed = options.seed;
    request.threads = options.threads;
    if (options.compare) {
        const Comparison comparison = compareWays(request, kComparedPolicies);
        if (options.json)
            printComparisonJson(std::cout, game, request, comparison);
        else
            printComparisonTable(std::cout, game, request, comparison);
    } else if (options.coach) {
        CoachRequest coaching;
        coaching.outlook = request;
        coaching.goal = *options.coach;
        coaching.confirmCareers = options.careers;
        coaching.screenCareers = std::max<std::int64_t>(1, options.careers / 10);
        coaching.allowBookie = options.allowBookie;
        const CoachAdvice advice = coach(coaching);
        if (options.json)
            printAdviceJson(std::cout, game, coaching, advice);
        else
            printAdviceTable(std::cout, game, coaching, advice);
    } else {
        const PlaysAndWaitsPlayer player;
        const Outlook outlook = simulateOutlook(request, player);
        if (options.json)
            printJson(std::cout, game, request, player.policy(), outlook);
        else
            printTable(std::cout, game, request, player.policy(), outlook);
    }
    std::cout.flush();
    return std::cout ? 0 : kFileProblem;
}

int run(const std::vector<std::string>& args)
{
    const Arguments arguments = readArguments(args);
    if (std::holds_alternative<ShowHelp>(arguments)) {
        std::cout << helpText();
        return 0;
    }
    if (std::holds_alternative<ShowVersion>(arguments)) {
        std::cout << "battenley-outlook " BATTENLEY_VERSION "\n";
        return 0;
    }
    if (const auto* problem = std::get_if<ArgumentProblem>(&arguments)) {
        std::cerr << "battenley-outlook: " << terminalText(problem->line) << "\n" << kUsage;
        return kUsageProblem;
    }
    return run(std::get<OutlookOptions>(arguments));
}

}  // namespace
}  // namespace battenley::tools

int main(int argc, char** argv)
{
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        return battenley::tools::run(args);
    } catch (const std::exception& error) {
        std::cerr << "battenley-outlook: the outlook could not be worked out: "
                  << battenley::tools::terminalText(error.what()) << "\n";
    } catch (...) {
        std::cerr << "battenley-outlook: the outlook could not be worked out.\n";
    }
    return battenley::tools::kNotWorkedOut;
}

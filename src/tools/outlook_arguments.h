// SPDX-License-Identifier: GPL-3.0-or-later
// battenley-outlook's command line, read by CLI11.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "outlook/coach.h"
#include "outlook/outlook.h"

namespace battenley::tools {

inline constexpr std::string_view kUsage =
    "usage: battenley-outlook FILE.gam [--careers N] [--seed S] [--threads T] [--bonus-given] "
    "[--json] [--compare | --coach GOAL [--allow-bookie]]\n";

struct OutlookOptions {
    std::string path;
    std::int64_t careers = kDefaultOutlookCareers;
    std::uint64_t seed = 1;
    unsigned threads = 0;  // one for each processor
    bool bonusGiven = false;
    bool json = false;
    bool compare = false;            // the named ways side by side
    std::optional<CoachGoal> coach;  // search for the best way to this goal
    bool allowBookie = false;        // the coach searches match fixing too
};

// What the command line asks for.
struct ShowHelp { };
struct ShowVersion { };
struct ArgumentProblem {
    std::string line;  // what is wrong, in a few words
};
using Arguments = std::variant<OutlookOptions, ShowHelp, ShowVersion, ArgumentProblem>;

// `args` without the program's name. Everything after a "--" is a file
// name, even one that starts with a dash.
Arguments readArguments(const std::vector<std::string>& args);

// The usage line and a sentence on every option.
std::string helpText();

}  // namespace battenley::tools

// SPDX-License-Identifier: GPL-3.0-or-later
// What battenley-outlook prints: the outlook as a table for a person or as
// JSON for a program.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "outlook/coach.h"
#include "outlook/outlook.h"
#include "save/saved_game.h"

namespace battenley::tools {

// The level as the person reading the outlook knows it, in a sentence:
// the career's full name in small letters, "club", "city team", ...
// "captain".
std::string levelName(std::int16_t level);

// "12.34 %".
std::string percent(double share);

// The career's heading line and the line saying what was played.
void printHeading(std::ostream& out, const SavedGame& game);
void printRunLine(std::ostream& out, const OutlookRequest& request, std::int64_t careers,
                  bool cancelled);

// A level the career already holds reads "reached" instead of its chance.
void printTable(std::ostream& out, const SavedGame& game, const OutlookRequest& request,
                const Policy& policy, const Outlook& outlook);

// A way of playing: its sentence ("policy") and each of its settings as a
// member of its own; a way that takes the bookie's money says so
// ("takes_bookie_money") with the chance of being found guilty at each
// acceptance.
nlohmann::ordered_json jsonPolicy(const Policy& policy);

// The career and the run, as the first members of every JSON answer.
nlohmann::ordered_json jsonHeading(const SavedGame& game);
// A share: {"count", "probability", "low", "high"}.
nlohmann::ordered_json jsonShare(const Probability& p);
// The outlook's figures, without the heading, for a career at `level`: each
// level's share also says whether the career has it already
// ("already_reached"), its share then being the certain 1.
nlohmann::ordered_json jsonFigures(const Outlook& outlook, std::int16_t level);

void printJson(std::ostream& out, const SavedGame& game, const OutlookRequest& request,
               const Policy& policy, const Outlook& outlook);

// The named ways side by side.
void printComparisonTable(std::ostream& out, const SavedGame& game, const OutlookRequest& request,
                          const Comparison& comparison);
void printComparisonJson(std::ostream& out, const SavedGame& game, const OutlookRequest& request,
                         const Comparison& comparison);

// The coach's advice.
void printAdviceTable(std::ostream& out, const SavedGame& game, const CoachRequest& request,
                      const CoachAdvice& advice);
void printAdviceJson(std::ostream& out, const SavedGame& game, const CoachRequest& request,
                     const CoachAdvice& advice);

}  // namespace battenley::tools

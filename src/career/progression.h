// SPDX-License-Identifier: GPL-3.0-or-later
// Promotion, the level each team brings, and retirement.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/career_record.h"
#include "core/message.h"

namespace battenley {

// The three conditions of a promotion (all evaluated; all must hold).
// Throws CareerDataError when the rating is not a number.
bool promotionDue(const CareerRecord& record, double rawAverage);

// The same with the rating as its text reads, for a caller that has just
// written it.
bool promotionDue(std::int32_t matches, double rawAverage, double rating);

// Applies the new `level` (which the caller has already put in the record):
// clears the level's statistics below the captaincy, announces the new team
// or the captaincy, and sets team name, salary, skill and caption.
void enterLevel(CareerRecord& record, std::int16_t level, const HomeDetails& home,
                MessageBoxes& boxes);

// The salary a level's team pays and the caption it shows: the club's until
// the first promotion, each new team's after it; the captaincy keeps the
// international team's.
double levelSalary(int level);
std::string_view levelCaption(int level);

// A level's name, club (0) to captain (4): "Club", "City", "State",
// "International", "Captain"; and what the player is there, as the outlook
// says it: "Club", "City team", "State team", "International team",
// "Captain". Empty for a level outside 0 to 4: each reader words a number
// of its own.
std::string_view levelName(int level);
std::string_view levelFullName(int level);

// Retirement test: a captain past 200 matches.
bool retirementDue(const CareerRecord& record);

// The box that ends a captain's career.
void announceRetirement(MessageBoxes& boxes);

}  // namespace battenley

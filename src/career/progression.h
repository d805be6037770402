// Promotion, the level table and retirement.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/career_record.h"
#include "match/screens.h"

namespace battenley {

// The three conditions of a promotion (all evaluated; all must hold).
bool promotionDue(const CareerRecord& record, double rawAverage);

// Applies the new `level` (which the caller has already put in currentlevel):
// clears the level's statistics below the captaincy, announces the new team
// or the captaincy, and sets team name, salary, skill and caption.
void refresho(CareerRecord& record, std::int16_t level, const HomeDetails& home,
              Screens& screens);

// Ends a captain's career: the box, then the statistics screen closes and
// the menu comes back. The record is gone afterwards.
void retire(Screens& screens);

// Retirement test: a captain past 200 matches.
bool retirementDue(const CareerRecord& record);

}  // namespace battenley

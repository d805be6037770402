// One press of "Play &Next Match": the match, then its career events.
#pragma once

#include "core/career_record.h"
#include "core/random.h"
#include "match/screens.h"

namespace battenley {

// How a press ended.
enum class PressEnd {
    Played,        // normal: the match report is up
    Retired,       // retire: menu shown
    NoMoneyForBat, // game over for want of a bat
    SkillExhausted,
    Fired,
    FoundGuilty,
};

// Everything a press uses beside the record.
struct PressContext {
    RandomSource& random;
    Screens& screens;
    const HomeDetails& home;  // team names on promotion
    CareerRun& run;           // flag
};

// Plays one match on `record`. When the result is anything but Played, the
// statistics screen has been closed and `record` must be treated as gone.
//
// A record whose numeric fields cannot be read or whose counters would leave
// their widths throws CareerDataError before anything is changed.
PressEnd playNextMatch(CareerRecord& record, PressContext& context);

}  // namespace battenley

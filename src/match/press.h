// SPDX-License-Identifier: GPL-3.0-or-later
// One press of "Play &Next Match": the match, then its career events.
#pragma once

#include <string_view>

#include "core/career_record.h"
#include "core/random.h"
#include "match/player_view.h"

namespace battenley {

// How a press ended.
enum class PressEnd {
    Played,         // normal: the match report is up
    Retired,        // the menu is up, as after every other ending
    NoMoneyForBat,  // game over for want of a bat
    SkillExhausted,
    Fired,
    FoundGuilty,
};

// What a match brought beyond the record's new values, for whoever keeps
// the career's history.
struct MatchEvents {
    enum class Bookie { NotMet, Refused, Taken };

    double score = 0;             // the match's runs, known even when the press ends the career
    std::string_view reportLine;  // the skill news, as the report shows it
    bool thousandRuns = false;    // the 1000-run bonus came with this match
    bool promoted = false;        // a new team, or the captaincy
    bool newHighScore = false;
    bool batWornOut = false;
    Bookie bookie = Bookie::NotMet;
};

// Everything a press uses beside the record.
struct PressContext {
    RandomSource& random;
    PlayerView& view;
    const HomeDetails& home;  // names the teams of a promotion
    CareerRun& run;           // the 1000-run bonus, once a run
    MatchEvents events = {};  // filled in by the press
};

// Plays one match on `record`. When the result is anything but Played, the
// statistics have been closed and `record` must be treated as gone.
//
// A record whose numeric values cannot be read or whose counts would leave
// their widths throws CareerDataError before anything is changed.
PressEnd playNextMatch(CareerRecord& record, PressContext& context);

}  // namespace battenley

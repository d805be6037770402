// SPDX-License-Identifier: GPL-3.0-or-later
// One press of "Play &Next Match": the match, then its career events.
#pragma once

#include <cstddef>
#include <optional>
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

// How the rules end a career, written once here: the history keeps these
// and the outlook counts them, each numbering them its own way with one
// cast it checks for every ending (history::endingOf, outlookEndingOf).
enum class CareerEnding { NoMoneyForBat, SkillExhausted, Fired, FoundGuilty, Retired };
inline constexpr std::size_t kCareerEndings = 5;

// The ending a press brought; none for a match that was simply played.
constexpr std::optional<CareerEnding> careerEndingOf(PressEnd end)
{
    switch (end) {
    case PressEnd::Played: return std::nullopt;
    case PressEnd::Retired: return CareerEnding::Retired;
    case PressEnd::NoMoneyForBat: return CareerEnding::NoMoneyForBat;
    case PressEnd::SkillExhausted: return CareerEnding::SkillExhausted;
    case PressEnd::Fired: return CareerEnding::Fired;
    case PressEnd::FoundGuilty: return CareerEnding::FoundGuilty;
    }
    return std::nullopt;
}

// What a match brought beyond the record's new values, for whoever keeps
// the career's history.
struct MatchEvents {
    // Written to the career's history: never renumber. Offered is a call the
    // player has not answered yet.
    enum class Bookie { NotMet = 0, Refused = 1, Taken = 2, Offered = 3 };

    double score = 0;             // the match's runs, known even when the press ends the career
    std::string_view reportLine;  // the skill news, as the report shows it
    bool thousandRuns = false;    // the 1000-run bonus came with this match
    bool promoted = false;        // a new team, or the captaincy
    bool newHighScore = false;
    bool batWornOut = false;
    Bookie bookie = Bookie::NotMet;
};

// Whoever keeps the career's history. It hears of a match as soon as it is
// drawn, before the player sees any of it, with the record as the match
// leaves it once every box has closed; so a game killed while the boxes are
// up has the match played all the same. The only thing left open is the
// answer to a bookie's call (events.bookie is Offered), which it hears of as
// soon as the player gives it, before any verdict is shown.
class MatchKeeper {
public:
    virtual ~MatchKeeper() = default;
    virtual void matchDrawn(const CareerRecord& after, const MatchEvents& events, PressEnd end) = 0;
    virtual void bookieAnswered(const CareerRecord& after, const MatchEvents& events,
                                PressEnd end) = 0;
};

// Everything a press uses beside the record.
struct PressContext {
    RandomSource& random;
    PlayerView& view;
    const HomeDetails& home;        // names the teams of a promotion
    CareerRun& run;                 // the 1000-run bonus, once a run
    MatchKeeper* keeper = nullptr;  // none: nobody keeps the history
    MatchEvents events = {};        // filled in by the press
};

// Plays one match on `record`. When the result is anything but Played, the
// statistics have been closed and `record` must be treated as gone.
//
// A record whose numeric values cannot be read or whose counts would leave
// their widths throws CareerDataError before anything is changed.
PressEnd playNextMatch(CareerRecord& record, PressContext& context);

// The inquiry after the bookie's money is taken: one draw below
// kBookieVerdictDraws, found guilty from kFirstGuiltyVerdict up; each
// acceptance is drawn afresh.
inline constexpr int kBookieVerdictDraws = 5;
inline constexpr int kFirstGuiltyVerdict = 3;
// The chance that one acceptance ends in "found guilty", as a fraction.
struct VerdictOdds {
    int guilty;
    int of;
};
inline constexpr VerdictOdds kGuiltyPerAcceptance{kBookieVerdictDraws - kFirstGuiltyVerdict,
                                                  kBookieVerdictDraws};

// A bookie's call the player never answered (the game was closed while it
// was up), put again to a career taken up where it stood: the answer counts
// as it would have in the match. Played, or FoundGuilty with the career gone
// as after any ending; context.events.bookie says how it was answered.
PressEnd answerBookieOffer(CareerRecord& record, PressContext& context);

}  // namespace battenley

// SPDX-License-Identifier: GPL-3.0-or-later
// The career outlook: many continuations of one career, each played to its
// end through the real press, and what they came to.
//
// Results depend on the record, the number of careers and the seed alone,
// never on the number of threads: the careers are cut into fixed chunks,
// each chunk seeded from the base seed and its index, and the chunks are
// put together in their order whichever thread played them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string_view>

#include "core/career_record.h"
#include "core/random.h"
#include "match/press.h"
#include "match/screenless_player_view.h"

namespace battenley {

// How the simulated player plays: the press asks it through the boxes, and
// between presses it may spend the balance. One object per continuation
// at a time; clone() gives another thread its own.
// A simulated career has no screens: only its boxes' answers matter.
class OutlookPlayer : public ScreenlessPlayerView {
public:
    // How this player plays, in one line for the person reading the outlook.
    virtual std::string_view description() const = 0;

    // What the player does before each match (the bat store stays open
    // after a press that wore the bat out, so a purchase lands here).
    virtual void beforeMatch(CareerRecord& record) = 0;

    virtual std::unique_ptr<OutlookPlayer> clone() const = 0;
};

// The levels a continuation can reach: the career's levels from the city
// team (1) to the captaincy (4), one step below their numbers.
enum class OutlookLevel { City, State, International, Captain };
inline constexpr std::size_t kOutlookLevels = 4;

// The career's level (1 city ... 4 captain) an outlook level stands for.
constexpr std::int16_t levelOf(OutlookLevel level)
{
    return static_cast<std::int16_t>(static_cast<int>(level) + 1);
}
static_assert(levelOf(OutlookLevel::City) == kClubLevel + 1
                  && levelOf(OutlookLevel::Captain) == kCaptainLevel
                  && kOutlookLevels == static_cast<std::size_t>(kCaptainLevel - kClubLevel),
              "the outlook's levels are the career's above the club");

// Whether a career at `level` (0 club ... 4 captain) already holds outlook
// level `i`: the city team is the first, the captaincy the last. Such a
// level has no chance about it and is shown as reached.
constexpr bool outlookLevelHeld(std::int16_t level, std::size_t i)
{
    return level >= levelOf(static_cast<OutlookLevel>(i));
}

// The ways a continuation can end: the rules' endings first, in
// CareerEnding's order, then the outlook's own two.
enum class OutlookEnding {
    NoMoneyForBat,
    SkillExhausted,
    Fired,
    FoundGuilty,
    Retired,
    StillPlaying,  // reached the cap on matches
    BrokenOff,     // the record's values left their range (CareerDataError)
};
inline constexpr std::size_t kOutlookEndings = 7;

// A career's ending as the outlook counts it: the same place, so one cast,
// checked here for every ending.
constexpr OutlookEnding outlookEndingOf(CareerEnding ending)
{
    return static_cast<OutlookEnding>(static_cast<int>(ending));
}
static_assert(outlookEndingOf(CareerEnding::NoMoneyForBat) == OutlookEnding::NoMoneyForBat
                  && outlookEndingOf(CareerEnding::SkillExhausted) == OutlookEnding::SkillExhausted
                  && outlookEndingOf(CareerEnding::Fired) == OutlookEnding::Fired
                  && outlookEndingOf(CareerEnding::FoundGuilty) == OutlookEnding::FoundGuilty
                  && outlookEndingOf(CareerEnding::Retired) == OutlookEnding::Retired
                  && kCareerEndings == static_cast<std::size_t>(OutlookEnding::StillPlaying),
              "the outlook counts every career ending in its own place");

// The levels and endings as the person reading the outlook knows them:
// "City team" ... "Captain" (the career's full names of its levels);
// "Game over: no money for a bat" ... "Broken off: values out of range".
std::string_view outlookLevelName(OutlookLevel level);
std::string_view outlookEndingName(OutlookEnding ending);

// The careers an outlook plays unless told otherwise, in the Career Book
// and on the command line alike.
inline constexpr std::int64_t kDefaultOutlookCareers = 20000;

// A time of day for one continuation that depends on its seed alone: it
// starts at a time drawn from the seed and moves on by one to ten seconds
// (in steps of 1/1024 s) at each reading, as a player pressing "Play Next
// Match" every few seconds would see it. The press reads it once a match,
// when it reseeds the generator before the catches.
class OutlookClock final : public Clock {
public:
    explicit OutlookClock(std::uint64_t seed);
    double secondsSinceMidnight() const override;

private:
    mutable std::uint64_t state_;
    mutable std::uint64_t ticks_;  // 1/1024 s since midnight
};

// The generator seed and clock seed of continuation `index` under
// `baseSeed`: a function of the seed, the continuation's chunk and its place
// in the chunk.
struct ContinuationSeeds {
    std::uint32_t generator;  // the 24-bit state Random starts from
    std::uint64_t clock;
};
ContinuationSeeds continuationSeeds(std::uint64_t baseSeed, std::int64_t index);

// The careers a chunk holds: fixed, so that results never depend on how the
// chunks are shared out.
inline constexpr std::int64_t kOutlookChunk = 64;

// How one continuation went.
struct Continuation {
    OutlookEnding ending = OutlookEnding::StillPlaying;
    std::int64_t matches = 0;  // presses played, the ending one included
    std::int64_t runs = 0;     // runs scored in them
    std::int16_t highestLevel = kClubLevel;
    bool cancelled = false;  // stopped between matches by the stop token
};

// Plays `record` on until its career ends or `matchCap` matches have been
// played: the player's turn before each match, then one press. `record` and
// `run` are left as the last press left them.
Continuation playContinuation(CareerRecord& record, CareerRun& run, const HomeDetails& home,
                              RandomSource& random, OutlookPlayer& player, std::int64_t matchCap,
                              const std::stop_token& stop = {});

struct OutlookRequest {
    CareerRecord record;
    HomeDetails home;  // names the teams of a promotion
    bool thousandRunBonusGiven = false;
    std::int64_t careers = kDefaultOutlookCareers;
    std::uint64_t seed = 1;
    unsigned threads = 0;  // 0: one for each core
    std::int64_t matchCap = 100000;

    bool operator==(const OutlookRequest&) const = default;
};

// A share of the careers, with its 95 % Wilson score interval.
struct Probability {
    std::int64_t count = 0;
    double estimate = 0;
    double low = 0;
    double high = 0;

    bool operator==(const Probability&) const = default;
};

// `count` out of `total`, with its interval; all zero when total is 0.
Probability wilson(std::int64_t count, std::int64_t total);

// An average over the careers, with its 95 % interval.
struct Mean {
    double estimate = 0;
    double low = 0;
    double high = 0;

    bool operator==(const Mean&) const = default;
};

struct Outlook {
    std::int64_t careers = 0;  // continuations counted (fewer than asked when cancelled)
    bool cancelled = false;
    std::array<Probability, kOutlookLevels> reached{};   // by OutlookLevel
    std::array<Probability, kOutlookEndings> endings{};  // by OutlookEnding
    // Over all counted continuations; a capped one counts the cap. The
    // median is the lower middle value; the 90th percentile the smallest
    // value that at least 90 % of the continuations do not exceed.
    std::int64_t medianMatches = 0;
    std::int64_t percentile90Matches = 0;
    std::int64_t medianRuns = 0;     // runs scored from the start of the outlook
    std::int64_t matchesPlayed = 0;  // by all counted continuations together
    // The mean of the runs from the start of the outlook, with its 95 %
    // interval (the normal approximation, which many careers make sound).
    Mean meanRuns;

    bool operator==(const Outlook&) const = default;
};

// Called from the worker threads, one call at a time, after each chunk.
using OutlookProgress = std::function<void(std::int64_t careersDone, std::int64_t careers)>;

// Plays request.careers continuations on `threads` threads. A stop request
// is seen between matches: the outlook then returns at once, marked
// cancelled, counting the chunks that were complete. A thread the system
// will not start is done without. Anything thrown on any thread other than
// CareerDataError (which breaks one continuation off) stops the others and
// is thrown again here, on the calling thread, once they have all ended;
// so is a lack of memory for the results, before any career is played.
Outlook simulateOutlook(const OutlookRequest& request, const OutlookPlayer& player,
                        std::stop_token stop = {}, const OutlookProgress& progress = {});

}  // namespace battenley

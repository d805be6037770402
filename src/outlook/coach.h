// SPDX-License-Identifier: GPL-3.0-or-later
// Ways of playing compared, and the coach: a search over the policies for
// the one with the best chance of a goal the player picks.
//
// Every way is played from the same continuation seeds, so the differences
// between ways come from the ways and not from luck. The coach screens every
// candidate with a few thousand careers, confirms the best few and the
// player who plays and waits with many more careers drawn from another seed
// (so that a candidate lucky in the screening gains nothing from it), and
// advises a way only when its interval lies wholly above that player's. Results
// depend on the record, the numbers of careers and the seed alone.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <string_view>
#include <vector>

#include "outlook/outlook.h"
#include "outlook/policy.h"

namespace battenley {

// One way's outlook.
struct WayOutlook {
    std::string_view name;
    Policy policy;
    Outlook outlook;

    bool operator==(const WayOutlook&) const = default;
};

struct Comparison {
    std::vector<WayOutlook> ways;  // in the order asked for
    bool cancelled = false;

    bool operator==(const Comparison&) const = default;
};

// The outlook of each way for the same request and seed. Stops at once on a
// stop request, marked cancelled.
Comparison compareWays(const OutlookRequest& request, std::span<const NamedPolicy> ways,
                       std::stop_token stop = {});

enum class CoachGoal { International, Captain, RetireAsCaptain, MostRuns };
inline constexpr std::size_t kCoachGoals = 4;

// "international", "captain", "retire-captain", "runs": the tool's words.
std::string_view coachGoalKey(CoachGoal goal);
std::optional<CoachGoal> coachGoalFromKey(std::string_view key);
// "Reach the international team", "Become captain", "Retire as captain",
// "Score the most runs".
std::string_view coachGoalName(CoachGoal goal);

// What the goal asks of an outlook: a chance (0 to 1) or, for the most
// runs, the mean runs to the career's end; with its 95 % interval. For the
// most runs the median too, which is what a typical career scores: the
// mean is pulled up by the few careers that last.
struct GoalFigure {
    double estimate = 0;
    double low = 0;
    double high = 0;
    std::optional<std::int64_t> medianRuns;  // for the most runs only

    bool operator==(const GoalFigure&) const = default;
};
GoalFigure goalFigure(const Outlook& outlook, CoachGoal goal);

// The policies the coach tries: every practice (none, each kind, the best
// value) with what it keeps in the bank, every bat threshold; the bookie
// turned down, and taken too only `withBookie` (match fixing is never
// advised unless the player asks for it). The policy that plays and waits
// is among them.
std::vector<Policy> coachCandidates(bool withBookie);

struct CoachRequest {
    OutlookRequest outlook;  // the record, the seed and the threads; its careers unused
    CoachGoal goal = CoachGoal::International;
    std::int64_t screenCareers = 2000;
    std::int64_t confirmCareers = kDefaultOutlookCareers;
    std::size_t finalists = 3;
    // Search the ways that take the bookie's money too; the Career Book
    // never does.
    bool allowBookie = false;
};

struct CoachAdvice {
    CoachGoal goal = CoachGoal::International;
    bool cancelled = false;
    std::size_t candidates = 0;  // screened
    // Both confirmed with the same careers and seed.
    Policy best;
    GoalFigure bestFigure;
    GoalFigure playsAndWaitsFigure;
    std::int64_t confirmCareers = 0;
    // The best way's interval lies wholly above that of the player who
    // plays and waits.
    bool beatsPlaysAndWaits = false;

    bool operator==(const CoachAdvice&) const = default;
};

// The seed the confirming careers are played from.
std::uint64_t coachConfirmSeed(std::uint64_t seed);

// Called between candidates with how many are done of how many.
using CoachProgress = std::function<void(std::size_t done, std::size_t total)>;

CoachAdvice coach(const CoachRequest& request, std::stop_token stop = {},
                  const CoachProgress& progress = {});

}  // namespace battenley

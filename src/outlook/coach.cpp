// SPDX-License-Identifier: GPL-3.0-or-later
#include "outlook/coach.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "outlook/seed_mix.h"

namespace battenley {
namespace {

// Compares ways of playing by simulating an outlook for each, and searches the candidate policies
// for the one with the best figure for a chosen goal. compareWays runs simulateOutlook once per
// named way, in order, on the same request. coach screens every candidate on the screening careers
// and ranks them by the goal's estimate. It then replays the plays-and-waits policy and the top
// finalists on the confirming careers, drawn from a different seed. The advice keeps the best
// confirmed figure, starting from the plays-and-waits player's own. Goal keys and display names
// come from one table indexed by the goal's enum value.
struct GoalText {
    std::string_view key;
    std::string_view name;
};

// The entries must stay in CoachGoal's order, since lookups cast the enum straight to an index.
constexpr std::array<GoalText, kCoachGoals> kGoalTexts = {{
    {"international", "Reach the international team"},
    {"captain", "Become captain"},
    {"retire-captain", "Retire as captain"},
    {"runs", "Score the most runs"},
}};

}  // namespace

// The confirming careers come from another seed than the screening ones.
std::uint64_t coachConfirmSeed(std::uint64_t seed)
{
    // Another offset than SplitMix64's step: not the outlook's first draw
    // from the same seed.
    return scrambleSeed(seed + 0xA0761D6478BD642Fu);
}

namespace {

// The count is dropped, and medianRuns stays empty because a chance has no median.
GoalFigure share(const Probability& p) { return {p.estimate, p.low, p.high, std::nullopt}; }

}  // namespace

Comparison compareWays(const OutlookRequest& request, std::span<const NamedPolicy> ways,
                       std::stop_token stop)
{
    Comparison comparison;
    for (const NamedPolicy& way : ways) {
        const PolicyPlayer player(way.policy);
        Outlook outlook = simulateOutlook(request, player, stop);
        // A cancelled outlook is not appended, so ways holds only the outlooks finished before the
        // stop.
        if (outlook.cancelled) {
            comparison.cancelled = true;
            break;
        }
        comparison.ways.push_back({way.name, way.policy, std::move(outlook)});
    }
    return comparison;
}

std::string_view coachGoalKey(CoachGoal goal)
{
    return kGoalTexts[static_cast<std::size_t>(goal)].key;
}

std::string_view coachGoalName(CoachGoal goal)
{
    return kGoalTexts[static_cast<std::size_t>(goal)].name;
}

// Exact, case-sensitive match over the four keys; an unknown key gives nullopt.
std::optional<CoachGoal> coachGoalFromKey(std::string_view key)
{
    for (std::size_t i = 0; i < kGoalTexts.size(); ++i)
        if (kGoalTexts[i].key == key)
            return static_cast<CoachGoal>(i);
    return std::nullopt;
}

GoalFigure goalFigure(const Outlook& outlook, CoachGoal goal)
{
    switch (goal) {
    case CoachGoal::International:
        return share(outlook.reached[static_cast<std::size_t>(OutlookLevel::International)]);
    case CoachGoal::Captain:
        return share(outlook.reached[static_cast<std::size_t>(OutlookLevel::Captain)]);
    case CoachGoal::RetireAsCaptain:
        return share(outlook.endings[static_cast<std::size_t>(OutlookEnding::Retired)]);
    case CoachGoal::MostRuns:
        return {outlook.meanRuns.estimate, outlook.meanRuns.low, outlook.meanRuns.high,
                outlook.medianRuns};
    }
    // Reached only for a value outside the enum, which then gives an all-zero figure.
    return {};
}

std::vector<Policy> coachCandidates(bool withBookie)
{
    constexpr std::array<PracticeChoice, 4> kPractising = {
        PracticeChoice::Nets, PracticeChoice::Physical, PracticeChoice::Medical,
        PracticeChoice::BestValue};
    // A bat's price, or a cushion for a long run of poor matches.
    constexpr std::array<std::int64_t, 2> kKeeps = {4000, 30000};
    constexpr std::array<int, 4> kBatThresholds = {0, 25, 50, 75};
    std::vector<Policy> candidates;
    // Policies without the bookie come first; the loop breaks before the bookie pass unless it is
    // allowed.
    for (const bool bookie : {false, true}) {
        if (bookie && !withBookie)
            break;
        for (const int bat : kBatThresholds) {
            // No practice gets a single entry with a keep of 4000, so each pass holds 4 × (1 + 4 ×
            // 2) = 36 policies, or 72 with the bookie.
            candidates.push_back({PracticeChoice::Never, 4000, bat, bookie});
            for (const PracticeChoice practice : kPractising)
                for (const std::int64_t keep : kKeeps)
                    candidates.push_back({practice, keep, bat, bookie});
        }
    }
    return candidates;
}

CoachAdvice coach(const CoachRequest& request, std::stop_token stop, const CoachProgress& progress)
{
    CoachAdvice advice;
    advice.goal = request.goal;
    const std::vector<Policy> candidates = coachCandidates(request.allowBookie);
    advice.candidates = candidates.size();
    // For example, 0 becomes 1, and 50 becomes 36 when 36 candidates are screened.
    const std::size_t finalists = std::clamp<std::size_t>(request.finalists, 1, candidates.size());
    // Screening steps, one step per finalist, plus one for plays-and-waits: 36 + 3 + 1 = 40.
    const std::size_t total = candidates.size() + finalists + 1;
    std::size_t done = 0;
    const auto step = [&] {
        ++done;
        if (progress)
            progress(done, total);
    };

    // Screening: every candidate on the same careers.
    OutlookRequest screen = request.outlook;
    screen.careers = request.screenCareers;
    std::vector<double> screened(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Outlook outlook = simulateOutlook(screen, PolicyPlayer(candidates[i]), stop);
        if (outlook.cancelled) {
            advice.cancelled = true;
            return advice;
        }
        screened[i] = goalFigure(outlook, request.goal).estimate;
        step();
    }
    // Ranks index the candidates, so a tie keeps the order that coachCandidates built.
    std::vector<std::size_t> order(candidates.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The better figure first; among equals the earlier candidate.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return screened[a] > screened[b]; });

    // Confirming: the best few and the player who plays and waits on new,
    // more careers.
    OutlookRequest confirm = request.outlook;
    confirm.careers = request.confirmCareers;
    // Confirming from another seed gives every finalist fresh careers, unlike the ones it was
    // ranked on.
    confirm.seed = coachConfirmSeed(request.outlook.seed);
    advice.confirmCareers = request.confirmCareers;
    const auto confirmed = [&](const Policy& policy) -> std::optional<GoalFigure> {
        const Outlook outlook = simulateOutlook(confirm, PolicyPlayer(policy), stop);
        if (outlook.cancelled)
            return std::nullopt;
        step();
        return goalFigure(outlook, request.goal);
    };
    // Plays-and-waits is confirmed first so it can serve both as the baseline and as the first
    // best.
    const std::optional<GoalFigure> waiting = confirmed(kPlaysAndWaitsPolicy);
    if (!waiting) {
        advice.cancelled = true;
        return advice;
    }
    advice.playsAndWaitsFigure = *waiting;
    advice.best = kPlaysAndWaitsPolicy;
    advice.bestFigure = *waiting;
    for (std::size_t rank = 0; rank < finalists; ++rank) {
        const Policy& candidate = candidates[order[rank]];
        // It is already confirmed; the step still counts it so that done reaches total.
        if (candidate == kPlaysAndWaitsPolicy) {
            step();
            continue;
        }
        const std::optional<GoalFigure> figure = confirmed(candidate);
        if (!figure) {
            advice.cancelled = true;
            return advice;
        }
        // Strictly greater, so on a tie the earlier holder keeps the place, plays-and-waits first
        // of all.
        if (figure->estimate > advice.bestFigure.estimate) {
            advice.best = candidate;
            advice.bestFigure = *figure;
        }
    }
    // For example, a best of 0.42–0.46 against 0.38–0.41 counts as beating it; 0.40–0.46 would
    // not.
    advice.beatsPlaysAndWaits =
        advice.best != kPlaysAndWaitsPolicy && advice.bestFigure.low > waiting->high;
    return advice;
}

}  // namespace battenley

// SPDX-License-Identifier: GPL-3.0-or-later
// A way of playing as data: a handful of choices a player makes between
// matches and in the boxes, and the simulated player that plays by them.
//
// A policy keeps no state: what it does depends on the record in front of
// it alone, so continuations never depend on one another or on the thread
// that plays them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "outlook/outlook.h"

namespace battenley {

// Which practice a policy takes before a match.
enum class PracticeChoice {
    Never,
    Nets,       // Rs. 10000 for 2 skill
    Physical,   // Rs. 20000 for 5 skill
    Medical,    // Rs. 40000 for 15 skill
    BestValue,  // the most skill for its price among those the balance allows
};

struct Policy {
    PracticeChoice practice = PracticeChoice::Never;
    // Practice is taken only when the balance still holds this much after
    // paying for it (4000 keeps a new bat's price).
    std::int64_t keepAfterPractice = 4000;
    // A new bat is bought, when the balance pays for it, once the bat's
    // condition is at or below this percentage (0: only when worn out).
    int buyBatAt = 0;
    bool takeBookie = false;  // OK to the bookie's offer: match fixing

    bool operator==(const Policy&) const = default;
};

// The player who plays and waits: OK to every box but the bookie's, a bat
// only when the old one is worn out, never any practice. Honest (it turns the
// bookie down), but passive: the baseline the other ways are measured by.
inline constexpr Policy kPlaysAndWaitsPolicy{};

// The chance (0 to 1) that one acceptance of the bookie's money ends in
// "found guilty", from the press's verdict draw.
double guiltyChancePerAcceptance();
// What taking the bookie's money is, for every text that shows a way that
// takes it: "match fixing: each acceptance has a 40 % chance of being found
// guilty, which ends the career".
std::string matchFixingNote();

// How the policy plays, as one sentence that follows "a simulated player
// who": "answers every box with OK but turns the bookie down, ...". A policy
// that takes the bookie's money says it is match fixing.
std::string describePolicy(const Policy& policy);
// What the policy does otherwise than the player who plays and waits,
// joined by "and": "takes the bookie's money, ...", "buys a new bat whenever
// ...". Empty for the policy that plays and waits.
std::string describeDifferences(const Policy& policy);
// The same as a sentence of its own, with a capital letter.
std::string policySentence(const Policy& policy);

// The practice option (an index into kPracticeOptions) the policy takes
// before a match on `record`, if any. Throws CareerDataError when the
// balance is not a number.
std::optional<int> practiceBeforeMatch(const Policy& policy, const CareerRecord& record);
// Whether the policy buys a new bat before a match on `record`.
bool buysBatBeforeMatch(const Policy& policy, const CareerRecord& record);

// Plays by a policy: before each match a new bat when the policy says so,
// then at most one practice session, both through the game's own spending
// rules; the boxes answered as the policy says.
class PolicyPlayer : public OutlookPlayer {
public:
    explicit PolicyPlayer(const Policy& policy);

    const Policy& policy() const { return policy_; }
    std::string_view description() const override { return description_; }
    void beforeMatch(CareerRecord& record) override;
    std::unique_ptr<OutlookPlayer> clone() const override;
    Answer showMessage(const Message& message) override;

private:
    Policy policy_;
    std::string description_;
};

// A way of playing with a short name for a column heading.
struct NamedPolicy {
    std::string_view name;
    Policy policy;
};

// The ways the outlook compares: the player who plays and waits first.
extern const std::array<NamedPolicy, 4> kComparedPolicies;

}  // namespace battenley

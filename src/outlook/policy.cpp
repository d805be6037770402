// SPDX-License-Identifier: GPL-3.0-or-later
#include "outlook/policy.h"

#include <charconv>

#include "career/spending.h"
#include "match/career_messages.h"
#include "match/press.h"

namespace battenley {
namespace {

// Indexes into kPracticeOptions, which lists nets, medical, physical.
constexpr int kNets = 0;
// Each of these indexes both kPracticeOptions and the array that practiceEnabled returns, so the
// order nets, medical, physical must stay the same in all three.
constexpr int kMedical = 1;
constexpr int kPhysical = 2;
// Most skill for the rupee first: medical (15 for 40000), physical (5 for
// 20000), nets (2 for 10000).
constexpr std::array<int, 3> kByValue = {kMedical, kPhysical, kNets};

// Twenty-four chars hold any std::int64_t in decimal, sign included, so to_chars always succeeds
// and res.ptr marks the end of the digits.
std::string whole(std::int64_t n)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, res.ptr);
}

// Each practising choice ends with the same clause about what the balance keeps, so
// keepAfterPractice is spelt out only where practice can happen.
std::string practicePhrase(const Policy& policy)
{
    const std::string keep =
        "the balance keeps Rs. " + whole(policy.keepAfterPractice) + " after paying";
    switch (policy.practice) {
    case PracticeChoice::Never: return "never practises";
    case PracticeChoice::Nets: return "before every match takes nets whenever " + keep;
    case PracticeChoice::Physical:
        return "before every match takes physical exercise whenever " + keep;
    case PracticeChoice::Medical:
        return "before every match takes medical enhancements whenever " + keep;
    case PracticeChoice::BestValue:
        return "before every match takes the practice with the most skill for its price "
               "whenever "
            + keep;
    }
    // Reached only for a value outside the enumerators, which gives an empty phrase.
    return {};
}

// Zero or below reads as "worn out"; 50, as in "Early bat", reads "at 50 % or less".
std::string batPhrase(const Policy& policy)
{
    return policy.buyBatAt <= 0
        ? "buys a new bat whenever the old one is worn out and the balance allows"
        : "buys a new bat whenever the old one is at " + whole(policy.buyBatAt)
            + " % or less and the balance allows";
}

}  // namespace

double guiltyChancePerAcceptance()
{
    return static_cast<double>(kGuiltyPerAcceptance.guilty) / kGuiltyPerAcceptance.of;
}

// General format with four significant digits, so a chance of 0.4 prints as "40", not "40.000000".
std::string matchFixingNote()
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, guiltyChancePerAcceptance() * 100,
                                   std::chars_format::general, 4);
    // A no-break space keeps the figure and its sign on one line.
    return "match fixing: each acceptance has a " + std::string(buf, res.ptr)
        + "\u00a0% chance of being found guilty, which ends the career";
}

std::string describePolicy(const Policy& policy)
{
    std::string text = policy.takeBookie
        ? "answers every box with OK, the bookie's offer too (" + matchFixingNote() + "), "
        : "answers every box with OK but turns the bookie down, ";
    return text + batPhrase(policy) + ", and " + practicePhrase(policy) + ".";
}

// Each field is checked against the default policy. keepAfterPractice counts only when the policy
// practises, so a never-practising policy with another keep adds nothing. "Practises" adds one
// practice phrase, "Early bat" one bat phrase, and the default gives an empty string.
std::string describeDifferences(const Policy& policy)
{
    std::string text;
    const auto add = [&text](const std::string& phrase) {
        text += (text.empty() ? "" : " and ") + phrase;
    };
    if (policy.takeBookie != kPlaysAndWaitsPolicy.takeBookie)
        add(policy.takeBookie ? "takes the bookie's money, which is " + matchFixingNote()
                              : "turns the bookie down");
    if (policy.buyBatAt != kPlaysAndWaitsPolicy.buyBatAt)
        add(batPhrase(policy));
    if (policy.practice != kPlaysAndWaitsPolicy.practice
        || (policy.practice != PracticeChoice::Never
            && policy.keepAfterPractice != kPlaysAndWaitsPolicy.keepAfterPractice))
        add(practicePhrase(policy));
    return text;
}

std::string policySentence(const Policy& policy)
{
    std::string text = describePolicy(policy);
    // Only an ASCII lowercase first letter is raised; describePolicy's text always starts with
    // "answers".
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// An option is allowed when the record enables it and the balance minus its price still covers
// keepAfterPractice. With a balance of 50000 and a keep of 4000, medical at 40000 leaves 10000, so
// it is allowed.
std::optional<int> practiceBeforeMatch(const Policy& policy, const CareerRecord& record)
{
    if (policy.practice == PracticeChoice::Never)
        return std::nullopt;
    const std::array<bool, 3> enabled = practiceEnabled(record);
    const double balance = record.balance.lenientValue();
    const auto allowed = [&](int option) {
        const double price = kPracticeOptions[static_cast<std::size_t>(option)].price;
        return enabled[static_cast<std::size_t>(option)]
            && balance - price >= static_cast<double>(policy.keepAfterPractice);
    };
    const auto only = [&](int option) -> std::optional<int> {
        return allowed(option) ? std::optional<int>(option) : std::nullopt;
    };
    // A fixed choice never falls back to another option. BestValue takes the first allowed option
    // in kByValue order: with a balance of 30000 and a keep of 4000, medical would leave -10000,
    // so physical (leaving 10000) is taken.
    switch (policy.practice) {
    case PracticeChoice::Never: break;
    case PracticeChoice::Nets: return only(kNets);
    case PracticeChoice::Physical: return only(kPhysical);
    case PracticeChoice::Medical: return only(kMedical);
    case PracticeChoice::BestValue:
        for (const int option : kByValue)
            if (allowed(option))
                return option;
        break;
    }
    return std::nullopt;
}

// With buyBatAt at 0, only a bat at 0 % or below qualifies.
bool buysBatBeforeMatch(const Policy& policy, const CareerRecord& record)
{
    // The bat store stays open after a press that wore the bat out; its
    // "&Buy" is there for the balance to pay.
    return record.batPercentage.lenientValue() <= policy.buyBatAt && batAffordable(record);
}

PolicyPlayer::PolicyPlayer(const Policy& policy)
    : policy_(policy), description_(describePolicy(policy))
{
}

void PolicyPlayer::beforeMatch(CareerRecord& record)
{
    // A bat first, which the career cannot play without; then practice
    // with what is left. Buying inside openBatStore would come too early:
    // the press still reads the balance after opening the store.
    if (buysBatBeforeMatch(policy_, record))
        buyBat(record);
    if (const std::optional<int> option = practiceBeforeMatch(policy_, record))
        practise(record, *option);
}

// The copy carries the policy and its description, the player's only state.
std::unique_ptr<OutlookPlayer> PolicyPlayer::clone() const
{
    return std::make_unique<PolicyPlayer>(*this);
}

Answer PolicyPlayer::showMessage(const Message& message)
{
    // The offer is the only box with a choice; it is known by its title.
    if (message.title == kBookieOffer.title)
        return policy_.takeBookie ? Answer::Ok : Answer::Cancel;
    return Answer::Ok;
}

// The baseline must stay first. Designated initializers leave the other fields at their defaults,
// so each other way differs from the baseline only in the fields it names.
const std::array<NamedPolicy, 4> kComparedPolicies = {{
    {"Plays & waits", kPlaysAndWaitsPolicy},
    {"Practises", {.practice = PracticeChoice::BestValue, .keepAfterPractice = 4000}},
    {"Early bat", {.buyBatAt = 50}},
    {"Bookie", {.takeBookie = true}},
}};

}  // namespace battenley

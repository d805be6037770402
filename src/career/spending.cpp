// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/spending.h"

#include "core/checked.h"

namespace battenley {
namespace {

double strictBalance(const CareerRecord& record)
{
    // Read strictly: a balance that is not a number throws CareerDataError instead of being taken
    // as zero.
    const auto balance = record.balance.strictValue();
    if (!balance)
        throw CareerDataError("The balance of this career is not a number.");
    return *balance;
}

}  // namespace

const std::array<PracticeOption, 3> kPracticeOptions = {{
    {"Nets   :  Rs.10000", 10000, 2, "Nets Have Helped You Increase Your Skills By 2"},
    {"Medical Enhancemets : Rs. 40000", 40000, 15,
     "Medical Enhancements Have Helped You Increase Your Skills By 15"},
    {"Pysical  : Rs.20000", 20000, 5, "Pysical Exercise Have Helped You Increase Your Skills By 5"},
}};

std::array<bool, 3> practiceEnabled(const CareerRecord& record)
{
    std::array<bool, 3> enabled{};
    // An option is enabled when the balance covers its price: a balance of 20000 enables nets and
    // physical exercise, but not the medical enhancements at 40000.
    for (std::size_t i = 0; i < kPracticeOptions.size(); ++i)
        enabled[i] = strictBalance(record) >= kPracticeOptions[i].price;
    return enabled;
}

void practise(CareerRecord& record, int option)
{
    // at() throws std::out_of_range for an option outside 0 to 2, before anything is read or
    // changed.
    const PracticeOption& chosen = kPracticeOptions.at(static_cast<std::size_t>(option));
    const auto skill = record.skill.strictValue();
    if (!skill)
        throw CareerDataError("The skill of this career is not a number.");
    // Skill and balance are both read before either is written, so a throw from either read leaves
    // the record unchanged.
    const double balance = strictBalance(record);
    record.skill.set(*skill + chosen.gain);
    record.balance.set(balance - chosen.price);
}

bool batAffordable(const CareerRecord& record) { return strictBalance(record) >= kBatPrice; }

void buyBat(CareerRecord& record)
{
    // This is read leniently, unlike batAffordable, and the result may go below zero, which the
    // balance field allows.
    record.balance.set(record.balance.lenientValue() - kBatPrice);
    record.batPercentage.set(100);
}

}  // namespace battenley

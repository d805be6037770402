// SPDX-License-Identifier: GPL-3.0-or-later
// Money turned into skill (practice) or into a new bat (bat store).
#pragma once

#include <array>
#include <string_view>

#include "core/career_record.h"

namespace battenley {

struct PracticeOption {
    std::string_view caption;  // the option button's text
    double price;
    double gain;
    std::string_view message;  // shown before skill and balance change
};

// In the order practice lists them: nets, medical enhancements, physical
// exercise.
extern const std::array<PracticeOption, 3> kPracticeOptions;
inline constexpr std::string_view kPracticeTitle = "Information";

// Which options the balance (read strictly) can pay for when the practice
// screen opens. Throws CareerDataError when the balance is not a number.
std::array<bool, 3> practiceEnabled(const CareerRecord& record);

// Skill up by the option's gain, balance down by its price, both read
// strictly and written back as number text. Throws CareerDataError, changing
// nothing, when either is not a number.
void practise(CareerRecord& record, int option);

inline constexpr double kBatPrice = 4000;

// Whether the bat store's "&Buy" is enabled when it opens (strict balance).
// Throws CareerDataError when the balance is not a number.
bool batAffordable(const CareerRecord& record);

// A new bat: balance (lenient) minus the price, bat percentage "100".
void buyBat(CareerRecord& record);

}  // namespace battenley

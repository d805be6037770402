// SPDX-License-Identifier: GPL-3.0-or-later
// The careers the history benchmarks fill a store with: 100 careers of 200
// matches each, played on by a simple rule.
#pragma once

#include "core/career_record.h"
#include "core/convert.h"

namespace battenley::bench {

inline constexpr int kCareers = 100;
inline constexpr int kMatchesEach = 200;

inline const HomeDetails kHome{"Ravi", "Pune", "Maharashtra", "India"};

// The record after one more match.
inline void playOn(CareerRecord& record, int score)
{
    record.matchScore = integerText(score);
    record.matchCatches = integerText(score % 3);
    record.matches.set(record.matches.count() + 1);
    record.totalRuns.set(record.totalRuns.count() + score);
    record.balance = numberText(record.balance.lenientValue() + 1500);
    record.rating = numberText(record.rating.lenientValue() + 1);
}

}  // namespace battenley::bench

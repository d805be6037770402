// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/career_record.h"

#include <stdexcept>

namespace battenley {

std::string_view CareerRecord::fieldText(int n) const
{
    // The numbers follow the members' saved-game order, 1 to 16. Text fields return their string,
    // and numeric ones return their stored text.
    switch (n) {
    case 1: return playerName;
    case 2: return average.text();
    case 3: return teamName;
    case 4: return matches.text();
    case 5: return matchScore.text();
    case 6: return totalRuns.text();
    case 7: return skill.text();
    case 8: return salary.text();
    case 9: return balance.text();
    case 10: return matchCatches.text();
    case 11: return totalCatches.text();
    case 12: return rating.text();
    case 13: return highScore.text();
    case 14: return fifties.text();
    case 15: return hundreds.text();
    case 16: return batPercentage.text();
    // Any number outside 1 to 16, including 0, throws std::out_of_range.
    default: throw std::out_of_range("no such career field");
    }
}

}  // namespace battenley

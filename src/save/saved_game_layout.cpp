// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/saved_game_layout.h"

#include <stdexcept>

namespace battenley {

std::string_view savedText(const SavedGame& game, int n)
{
    // Fields 1 to 16 take their text from the record's own numbered figures; 17, the level, has no
    // text and reaches the throw.
    if (n >= 1 && n <= kSavedFigures)
        return game.record.fieldText(n);
    switch (n) {
    case 18: return game.home.name;
    case 19: return game.home.city;
    case 20: return game.home.state;
    case 21: return game.home.country;
    case 22: return game.record.caption;
    default: throw std::out_of_range("no text in this saved-game field");
    }
}

// The reader tries this before savedNumber, and moves the text out rather than copying it.
std::string* plainSavedText(SavedGame& game, int n)
{
    CareerRecord& r = game.record;
    switch (n) {
    case 1: return &r.playerName;
    case 3: return &r.teamName;
    case 18: return &game.home.name;
    case 19: return &game.home.city;
    case 20: return &game.home.state;
    case 21: return &game.home.country;
    case 22: return &r.caption;
    default: return nullptr;
    }
}

// Together with plainSavedText and savedCount, every field from 1 to 22 is covered exactly once,
// except 17, the level, which the reader handles itself.
NumberText* savedNumber(SavedGame& game, int n)
{
    CareerRecord& r = game.record;
    switch (n) {
    case 2: return &r.average;
    case 5: return &r.matchScore;
    case 7: return &r.skill;
    case 8: return &r.salary;
    case 9: return &r.balance;
    case 10: return &r.matchCatches;
    case 12: return &r.rating;
    case 13: return &r.highScore;
    case 16: return &r.batPercentage;
    default: return nullptr;
    }
}

// `what` is set only when a count is returned; for any other field it keeps whatever the caller
// had in it.
CountedText* savedCount(SavedGame& game, int n, std::string_view& what)
{
    CareerRecord& r = game.record;
    switch (n) {
    case 4: what = "number of matches played"; return &r.matches;
    case 6: what = "total score"; return &r.totalRuns;
    case 11: what = "total catches"; return &r.totalCatches;
    case 14: what = "number of fifties"; return &r.fifties;
    case 15: what = "number of hundreds"; return &r.hundreds;
    default: return nullptr;
    }
}

}  // namespace battenley

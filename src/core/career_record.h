// SPDX-License-Identifier: GPL-3.0-or-later
// The career record: everything one career is. Each value is the text the
// player sees and the number the rules read from it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/counted_text.h"
#include "core/number_text.h"

namespace battenley {

// The captions that name the level (a captain keeps "Level : Country").
inline constexpr std::string_view kCaptionClub = "Level : Club";
inline constexpr std::string_view kCaptionCity = "Level : City ";
inline constexpr std::string_view kCaptionState = "Level : State";
inline constexpr std::string_view kCaptionCountry = "Level : Country";

// Career levels: 0 club, 1 city team, 2 state team, 3 international team.
inline constexpr std::int16_t kClubLevel = 0;
inline constexpr std::int16_t kCaptainLevel = 4;

struct CareerRecord {
    // The sixteen values in the order a saved game holds them (fields 1 to
    // 16). matchScore and matchCatches are the last match's, never shown
    // among the statistics.
    std::string playerName;           // 1
    NumberText average;               // 2: total runs per match, two decimals
    std::string teamName;             // 3
    CountedText matches;              // 4: matches played at this level
    NumberText matchScore;            // 5
    CountedText totalRuns{0};         // 6: "Total Score"
    NumberText skill{"30"};           // 7
    NumberText salary{"1500"};        // 8: rupees per match
    NumberText balance{"0"};          // 9: rupees, may be negative
    NumberText matchCatches;          // 10: "0", "1" or "2"
    CountedText totalCatches{0};      // 11
    NumberText rating{"0"};           // 12
    NumberText highScore{"0"};        // 13
    CountedText fifties{0};           // 14: scores of 50 or more
    CountedText hundreds{0};          // 15: scores of 100 or more
    NumberText batPercentage{"100"};  // 16: the bat's condition

    std::int16_t level = kClubLevel;    // saved as field 17
    std::string caption{kCaptionClub};  // names the level; field 22

    // The figures numbered 1 to 16 in the old game's order, as text. The
    // statistics screen's boxes and a saved game's first fields each say
    // how many of them they hold.
    static constexpr int kNumberedFigures = 16;
    std::string_view fieldText(int n) const;

    bool operator==(const CareerRecord&) const = default;
};

// The player's details as typed. They outlive every career of a run: the
// teams of a promotion are named after them, and a saved game keeps them.
struct HomeDetails {
    std::string name;
    std::string city;
    std::string state;
    std::string country;

    bool operator==(const HomeDetails&) const = default;
};

// What lasts for the whole run of the program beyond any one career.
struct CareerRun {
    // The 1000-run bonus is given once a run, not once a career.
    bool thousandRunBonusGiven = false;
};

}  // namespace battenley

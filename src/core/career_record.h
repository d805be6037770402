// The career record: everything one career is, as the statistics screen
// holds it. Values live as text and are converted on each use.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace battenley {

// Level captions of the statistics screen (captains keep "Level : Country").
inline constexpr std::string_view kCaptionClub = "Level : Club";
inline constexpr std::string_view kCaptionCity = "Level : City ";
inline constexpr std::string_view kCaptionState = "Level : State";
inline constexpr std::string_view kCaptionCountry = "Level : Country";

struct CareerRecord {
    // The sixteen fields, Text1 to Text16 of frmdata, in their order.
    std::string playername;      // Text1
    std::string average;         // Text2
    std::string teamname;        // Text3
    std::string matchesplayed;   // Text4, mirrors mtch
    std::string matchscore;      // Text5 (hidden)
    std::string totalscore{"0"};     // Text6, mirrors tr
    std::string skill{"30"};         // Text7
    std::string salary{"1500"};      // Text8
    std::string balance{"0"};        // Text9
    std::string matchcatches;    // Text10 (hidden)
    std::string totalcatches{"0"};   // Text11, mirrors tc
    std::string rating{"0"};         // Text12
    std::string highscore{"0"};      // Text13
    std::string fifties{"0"};        // Text14, mirrors fif
    std::string hundreds{"0"};       // Text15, mirrors hun
    std::string batpercentage{"100"};  // Text16, mirrors bat

    // The window caption, which names the level.
    std::string caption{kCaptionClub};
    std::int16_t currentlevel = 0;

    // Working counters, in the order the screen declares them. flag is not
    // here: it outlives the record (see CareerRun).
    std::int32_t tr = 0;
    std::int32_t fif = 0;
    std::int32_t hun = 0;
    std::int32_t tc = 0;
    std::int32_t mtch = 0;
    std::int32_t fval = 0;
    std::int16_t bat = 0;

    static constexpr int kFieldCount = 16;
    // Field n (1 to 16) as TextN; lets the saved game walk them in order.
    std::string& field(int n);
    const std::string& field(int n) const;

    bool operator==(const CareerRecord&) const = default;
};

// The player's details as typed on frmstart: Text1 name, Text4 city,
// Text3 state, Text5 country. They outlive every career of a run.
struct HomeDetails {
    std::string name;
    std::string homecity;
    std::string homestate;
    std::string homecountry;

    bool operator==(const HomeDetails&) const = default;
};

// What lasts for the whole run of the program beyond any one career.
struct CareerRun {
    bool flag = false;  // the 1000-run bonus has been given
};

}  // namespace battenley

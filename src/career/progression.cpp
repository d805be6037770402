// SPDX-License-Identifier: GPL-3.0-or-later
#include "career/progression.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/checked.h"

namespace battenley {
namespace {

// What entering levels 1 to 3 writes.
struct LevelEntry {
    std::string_view selectedPrompt;
    // A pointer to a member of HomeDetails: enterLevel reads the player's typed city, state or
    // country through it, so each new team is named after the player's own details.
    std::string HomeDetails::*team;
    double salary;
    std::string_view caption;
    double skill;
};

// Indexed by level minus one: entry 0 is the city team (level 1), entry 2 the international team
// (level 3).
const std::array<LevelEntry, 3> kLevels = {{
    {" You Have Been Selected In The City Team. Your Statistics Will Be Reset. Your Salary is now "
     "Rs.2000",
     &HomeDetails::city, 2000, kCaptionCity, 25},
    {" You Have Been Selected In The State Team. Your Statistics Will Be Reset. Your Salary is now "
     "Rs.2500",
     &HomeDetails::state, 2500, kCaptionState, 22},
    {" You Have Been Selected In The International Team. Your Statistics Will Be Reset. Your "
     "Salary is now Rs.3500",
     &HomeDetails::country, 3500, kCaptionCountry, 20},
}};

// Each level's names, club to captain.
struct LevelNames {
    std::string_view name;
    std::string_view fullName;
};
// Indexed directly by level, club 0 to captain 4, so it holds kCaptainLevel + 1 entries.
constexpr std::array<LevelNames, kCaptainLevel + 1> kLevelNames = {{
    {"Club", "Club"},
    {"City", "City team"},
    {"State", "State team"},
    {"International", "International team"},
    {"Captain", "Captain"},
}};

constexpr std::string_view kSelectedTitle = "You Have Been Selected";
constexpr std::string_view kTeamSigns = " Team Signs ";
constexpr Message kCaptaincy{
    .prompt = "Congratulations. You Have Been Assigned The Captaincy Of Your Team.",
    .title = "Congratulation",
    .icon = Icon::Information};
constexpr Message kRetirement{.prompt = "And then the time came, when you had to reitre",
                              .title = "You Retire"};

// A new team starts the player's statistics afresh; skill, money and the
// bat carry over.
void clearLevelStatistics(CareerRecord& record)
{
    // Number texts go back to "0", and the counts below go back to zero, while skill, salary,
    // balance and the bat are left alone.
    for (NumberText* value : {&record.average, &record.rating, &record.highScore})
        value->set(0);
    for (CountedText* counted : {&record.matches, &record.totalRuns, &record.totalCatches,
                                 &record.fifties, &record.hundreds})
        counted->set(0);
}

}  // namespace

bool promotionDue(const CareerRecord& record, double rawAverage)
{
    // Read strictly, so a rating that is not a number throws instead of counting as zero.
    const auto rating = record.rating.strictValue();
    if (!rating)
        throw CareerDataError("The career cannot go on: its rating is not a number.");
    return promotionDue(record.matches.count(), rawAverage, *rating);
}

bool promotionDue(std::int32_t matches, double rawAverage, double rating)
{
    // Only the average test is strict: 12 matches, average 20.5 and rating 15 give a promotion,
    // while an average of exactly 20 does not.
    const bool averageHigh = rawAverage > 20;
    const bool enoughMatches = matches >= 12;
    const bool ratedHigh = rating >= 15;
    return averageHigh && enoughMatches && ratedHigh;
}

void enterLevel(CareerRecord& record, std::int16_t level, const HomeDetails& home,
                MessageBoxes& boxes)
{
    // This reads record.level, which the caller has already set to the new level. So entering the
    // captaincy keeps the international statistics, and every other level clears them.
    if (record.level != kCaptainLevel)
        clearLevelStatistics(record);

    if (level >= 1 && level <= 3) {
        // Level 1 takes kLevels[0], the city team. Level 0, and levels outside 1 to 4, show no box
        // and change nothing beyond the clearing above.
        const LevelEntry& entry = kLevels[static_cast<std::size_t>(level - 1)];
        const std::string& team = home.*entry.team;
        boxes.showMessage({.prompt = entry.selectedPrompt, .title = kSelectedTitle});
        // This second box has no title; its prompt joins the team's name, " Team Signs " and the
        // player's name.
        boxes.showMessage({.prompt = {team, kTeamSigns, record.playerName}});
        record.teamName = team;
        record.salary.set(entry.salary);
        record.caption.assign(entry.caption);
        record.skill.set(entry.skill);
    } else if (level == kCaptainLevel) {
        boxes.showMessage(kCaptaincy);
    }
}

namespace {

// The team a level plays for: none below the city team's.
const LevelEntry* entryOf(int level)
{
    if (level < 1)
        return nullptr;
    // Levels above 3 clamp to the international entry, so a captain gets salary 3500 and
    // kCaptionCountry.
    return &kLevels[static_cast<std::size_t>(std::min(level, 3) - 1)];
}

}  // namespace

double levelSalary(int level)
{
    // The club pays what a new career's record holds.
    const LevelEntry* entry = entryOf(level);
    // Level 0 and below fall back to a default record's salary, "1500", read leniently.
    return entry ? entry->salary : CareerRecord().salary.lenientValue();
}

std::string_view levelCaption(int level)
{
    const LevelEntry* entry = entryOf(level);
    // Level 0 and below show the club's caption, as a new career's record does.
    return entry ? entry->caption : kCaptionClub;
}

namespace {

const LevelNames* namesOf(int level)
{
    // Any level outside 0 to 4 gives null, which both callers turn into an empty view.
    if (level < 0 || level >= static_cast<int>(kLevelNames.size()))
        return nullptr;
    return &kLevelNames[static_cast<std::size_t>(level)];
}

}  // namespace

std::string_view levelName(int level)
{
    const LevelNames* names = namesOf(level);
    return names ? names->name : std::string_view();
}

std::string_view levelFullName(int level)
{
    const LevelNames* names = namesOf(level);
    return names ? names->fullName : std::string_view();
}

// Both conditions must hold: a captain with 201 matches retires, and one with 200 does not.
bool retirementDue(const CareerRecord& record)
{
    // A count always agrees with its text.
    return record.matches.count() > 200 && record.level == kCaptainLevel;
}

void announceRetirement(MessageBoxes& boxes) { boxes.showMessage(kRetirement); }

}  // namespace battenley

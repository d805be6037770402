#include "career/progression.h"

#include <array>
#include <string>

#include "core/checked.h"
#include "core/convert.h"

namespace battenley {
namespace {

// What entering levels 1 to 3 writes.
struct LevelEntry {
    std::string_view selectedPrompt;
    std::string HomeDetails::*team;
    std::string_view salary;
    std::string_view caption;
    std::string_view skill;
};

const std::array<LevelEntry, 3> kLevels = {{
    {" You Have Been Selected In The City Team. Your Statistics Will Be Reset. Your Salary is now Rs.2000",
     &HomeDetails::homecity, "2000", kCaptionCity, "25"},
    {" You Have Been Selected In The State Team. Your Statistics Will Be Reset. Your Salary is now Rs.2500",
     &HomeDetails::homestate, "2500", kCaptionState, "22"},
    {" You Have Been Selected In The International Team. Your Statistics Will Be Reset. Your Salary is now Rs.3500",
     &HomeDetails::homecountry, "3500", kCaptionCountry, "20"},
}};

constexpr std::string_view kSelectedTitle = "You Have Been Selected";
constexpr std::string_view kTeamSigns = " Team Signs ";
constexpr Message kCaptaincy{
    .prompt = "Congratulations. You Have Been Assigned The Captaincy Of Your Team.",
    .title = "Congratulation",
    .icon = Icon::Information};
constexpr Message kRetirement{
    .prompt = "And then the time came, when you had to reitre", .title = "You Retire"};

constexpr std::int16_t kCaptain = 4;

void clearLevelStatistics(CareerRecord& record)
{
    for (std::string* text : {&record.matchesplayed, &record.totalscore, &record.average,
                              &record.totalcatches, &record.rating, &record.highscore,
                              &record.fifties, &record.hundreds})
        *text = '0';
    record.tr = record.tc = record.fif = record.hun = record.mtch = 0;
}

// "<team> Team Signs <name>"; short names are joined without the heap.
void showSigning(Screens& screens, std::string_view team, std::string_view name)
{
    std::array<char, 256> small;
    std::string large;
    char* out = small.data();
    const std::size_t size = team.size() + kTeamSigns.size() + name.size();
    if (size > small.size()) {
        large.resize(size);
        out = large.data();
    }
    std::size_t n = team.copy(out, team.size());
    n += kTeamSigns.copy(out + n, kTeamSigns.size());
    n += name.copy(out + n, name.size());
    screens.showMessage({.prompt = std::string_view(out, n)});
}

}  // namespace

bool promotionDue(const CareerRecord& record, double rawAverage)
{
    const auto rating = strictReal(record.rating);
    if (!rating)
        throw CareerDataError("The career cannot go on: its rating is not a number.");
    const bool averageHigh = rawAverage > 20;
    const bool enoughMatches = record.mtch >= 12;
    const bool ratedHigh = *rating >= 15;
    return averageHigh && enoughMatches && ratedHigh;
}

void refresho(CareerRecord& record, std::int16_t level, const HomeDetails& home, Screens& screens)
{
    if (record.currentlevel != kCaptain)
        clearLevelStatistics(record);

    if (level >= 1 && level <= 3) {
        const LevelEntry& entry = kLevels[static_cast<std::size_t>(level - 1)];
        const std::string& team = home.*entry.team;
        screens.showMessage({.prompt = entry.selectedPrompt, .title = kSelectedTitle});
        showSigning(screens, team, record.playername);
        record.teamname = team;
        record.salary.assign(entry.salary);
        record.caption.assign(entry.caption);
        record.skill.assign(entry.skill);
    } else if (level == kCaptain) {
        screens.showMessage(kCaptaincy);
    }
}

bool retirementDue(const CareerRecord& record)
{
    return lenientParse(record.matchesplayed) > 200 && record.currentlevel == kCaptain;
}

void retire(Screens& screens)
{
    screens.showMessage(kRetirement);
    screens.closeStatistics();
    screens.showMenu();
}

}  // namespace battenley

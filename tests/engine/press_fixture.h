// A career at the press of "Play &Next Match", with scripted chance.
#pragma once

#include <gtest/gtest.h>

#include "core/career_record.h"
#include "core/convert.h"
#include "match/press.h"
#include "support/fake_screens.h"
#include "support/scripted_random.h"

namespace battenley::testing {

// Catch draws: floor(10r) of 6 gives two catches, 3 gives one.
inline constexpr float kNoCatch = 0.0f;
inline constexpr float kOneCatch = 0.35f;
inline constexpr float kTwoCatches = 0.65f;
// Promotion, bookie and inquiry draws.
inline constexpr float kPromote = 0.7f;     // floor(5r) = 3
inline constexpr float kNoPromotion = 0.0f;
inline constexpr float kBookie = 0.42f;    // floor(25r) = 10
inline constexpr float kNoBookie = 0.0f;
inline constexpr float kGuilty = 0.7f;     // floor(5r) = 3
inline constexpr float kInnocent = 0.1f;

class PressTest : public ::testing::Test {
protected:
    CareerRecord record;
    HomeDetails home{"Ravi", "Pune", "Maharashtra", "India"};
    CareerRun run;
    FakeScreens screens;
    ScriptedRandom random;

    PressTest()
    {
        record.playername = "Ravi";
        record.teamname = "SPC Club";
        screens.watched = &record;
    }

    // The score draw that gives `score` with the record's skill and the bat
    // as it will be after this match's wear.
    float drawFor(double score) const
    {
        const double skill = strictReal(record.skill).value();
        const double bat = strictReal(record.batpercentage).value() - 5;
        return static_cast<float>((score + 0.5) / (skill * bat / 60.0));
    }

    PressEnd play(std::initializer_list<float> draws)
    {
        random.values.assign(draws);
        PressContext context{random, screens, home, run};
        const PressEnd end = playNextMatch(record, context);
        EXPECT_TRUE(random.values.empty()) << random.values.size() << " scripted draws were not used";
        return end;
    }

    // Forgets what the screens saw, and keeps watching the record.
    void freshScreens()
    {
        screens = FakeScreens{};
        screens.watched = &record;
    }

    // Sets a counter and the field it mirrors together.
    void setMatches(std::int32_t n) { record.mtch = n; record.matchesplayed = integerText(n); }
    void setTotal(std::int32_t n) { record.tr = n; record.totalscore = integerText(n); }
};

}  // namespace battenley::testing

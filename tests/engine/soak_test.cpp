// Many careers, played to their ends with random choices between matches and
// random answers to every box; after each press the record must still be
// whole. Seeded: a failure names the seed that reproduces it.
#include <random>

#include <gtest/gtest.h>

#include "career/spending.h"
#include "core/career_record.h"
#include "core/convert.h"
#include "match/press.h"
#include "save/saved_game.h"
#include "support/quiet_screens.h"
#include "support/scripted_random.h"

namespace battenley::testing {
namespace {

// Screens that answer each box at random and remember whether the
// statistics screen was closed.
class CoinScreens final : public QuietScreens {
public:
    explicit CoinScreens(std::mt19937& coin) : coin_(coin) {}
    bool closed = false;

    Answer showMessage(const Message& message) override
    {
        if (message.buttons == Buttons::Ok)
            return Answer::Ok;
        return coin_() % 2 ? Answer::Ok : Answer::Cancel;
    }
    void closeStatistics() override { closed = true; }

private:
    std::mt19937& coin_;
};

std::string expectedCaption(std::int16_t level)
{
    switch (level) {
    case 0: return "Level : Club";
    case 1: return "Level : City ";
    case 2: return "Level : State";
    default: return "Level : Country";
    }
}

double counterField(const std::string& text)
{
    return text.empty() ? 0 : strictReal(text).value_or(-1e300);
}

void expectWhole(const CareerRecord& r)
{
    EXPECT_EQ(r.mtch, counterField(r.matchesplayed));
    EXPECT_EQ(r.tr, counterField(r.totalscore));
    EXPECT_EQ(r.tc, counterField(r.totalcatches));
    EXPECT_EQ(r.fif, counterField(r.fifties));
    EXPECT_EQ(r.hun, counterField(r.hundreds));
    EXPECT_GE(r.currentlevel, 0);
    EXPECT_LE(r.currentlevel, 4);
    EXPECT_EQ(r.caption, expectedCaption(r.currentlevel));
    for (const std::string* numeric : {&r.average, &r.matchscore, &r.skill, &r.salary, &r.balance,
                                       &r.matchcatches, &r.rating, &r.highscore})
        EXPECT_TRUE(strictReal(*numeric)) << '"' << *numeric << '"';
    EXPECT_TRUE(strictInt16(r.batpercentage)) << r.batpercentage;
}

CareerRecord newCareer(std::mt19937& coin)
{
    CareerRecord record;
    record.playername = "Player " + integerText(coin() % 1000);
    record.teamname = "SPC Club";
    return record;
}

TEST(Soak, HundredThousandPressesKeepEveryCareerWhole)
{
    const unsigned seed = 20261212;
    SCOPED_TRACE("soak seed " + integerText(seed));
    std::mt19937 coin(seed);
    FakeClock clock;
    Random random(clock, seed & 0xFFFFFF);
    CoinScreens screens(coin);
    HomeDetails home{"Player", "Pune", "Maharashtra", "India"};
    CareerRun run;
    CareerRecord record = newCareer(coin);
    int careers = 1;
    int loads = 0;
    std::array<int, 6> endings{};

    for (int press = 0; press < 100000; ++press) {
        clock.seconds = std::fmod(clock.seconds + 0.5 + coin() % 5000 / 100.0, 86400.0);
        // Something between matches, now and then.
        switch (coin() % 12) {
        case 0: {
            const auto enabled = practiceEnabled(record);
            const int option = static_cast<int>(coin() % 3);
            if (enabled[static_cast<std::size_t>(option)])
                practise(record, option);
            break;
        }
        case 1:
            if (batAffordable(record) || coin() % 4 == 0)
                buyBat(record);
            break;
        case 2: {
            const auto loaded = readSavedGame(writeSavedGame({record, home}));
            ASSERT_TRUE(std::holds_alternative<SavedGame>(loaded)) << "press " << press;
            const CareerRecord& back = std::get<SavedGame>(loaded).record;
            for (int n = 1; n <= CareerRecord::kFieldCount; ++n)
                ASSERT_EQ(back.field(n), record.field(n)) << "press " << press << " Text" << n;
            ASSERT_EQ(back.caption, record.caption);
            ASSERT_EQ(back.currentlevel, record.currentlevel);
            record = back;
            ++loads;
            break;
        }
        case 3:
            if (coin() % 20 == 0) {
                record = newCareer(coin);
                ++careers;
            }
            break;
        default:
            break;
        }

        screens.closed = false;
        PressContext context{random, screens, home, run};
        PressEnd end{};
        ASSERT_NO_THROW(end = playNextMatch(record, context)) << "press " << press;
        ++endings[static_cast<std::size_t>(end)];
        ASSERT_EQ(screens.closed, end != PressEnd::Played) << "press " << press;
        if (end != PressEnd::Played) {
            record = newCareer(coin);
            ++careers;
            continue;
        }
        expectWhole(record);
        if (::testing::Test::HasFailure())
            FAIL() << "record broken after press " << press;
    }
    // The run went through every kind of ending and many loads.
    for (std::size_t i = 0; i < endings.size(); ++i)
        EXPECT_GT(endings[i], 0) << "ending " << i << " never happened";
    EXPECT_GT(careers, 100);
    EXPECT_GT(loads, 1000);
}

}  // namespace
}  // namespace battenley::testing

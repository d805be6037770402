// SPDX-License-Identifier: GPL-3.0-or-later
// Many careers, played to their ends with random choices between matches and
// random answers to every box; after each press the record must still be
// whole. Seeded: a failure names the seed that reproduces it.
#include <random>

#include <gtest/gtest.h>

#include "career/spending.h"
#include "core/career_record.h"
#include "core/convert.h"
#include "doubles/quiet_player_view.h"
#include "doubles/record_builder.h"
#include "doubles/scripted_random.h"
#include "match/press.h"
#include "save/saved_game.h"
#include "save/saved_game_layout.h"

namespace battenley::testing {
namespace {

// A player view that answers each box at random and remembers whether the
// statistics were closed.
class CoinView final : public QuietPlayerView {
public:
    // Keeps a reference to the test's own generator, so the answers and the test's choices all
    // draw from one sequence, and the order of every draw shapes the run.
    explicit CoinView(std::mt19937& coin) : coin_(coin) { }
    bool closed = false;

    // A box with only an Ok button can only be answered Ok and takes no draw; any other box is
    // answered Ok or Cancel by the low bit of the next draw.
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

// The caption a record at each level must carry; the City caption ends in a space, and every level
// from 3 up shows Country.
std::string expectedCaption(std::int16_t level)
{
    switch (level) {
    case 0: return "Level : Club";
    case 1: return "Level : City ";
    case 2: return "Level : State";
    default: return "Level : Country";
    }
}

// Empty text counts as zero; text that does not read strictly as a real becomes -1e300, which no
// count equals, so the comparison below fails.
double counterField(std::string_view text)
{
    return text.empty() ? 0 : strictReal(text).value_or(-1e300);
}

// The checks after each played press: every counter's number matches its text, the level stays
// within 0 to 4 with its caption, and every numeric field reads strictly, with its stored strict
// and lenient values equal to fresh parses.
void expectWhole(const CareerRecord& r)
{
    EXPECT_EQ(r.matches.count(), counterField(r.matches.text()));
    EXPECT_EQ(r.totalRuns.count(), counterField(r.totalRuns.text()));
    EXPECT_EQ(r.totalCatches.count(), counterField(r.totalCatches.text()));
    EXPECT_EQ(r.fifties.count(), counterField(r.fifties.text()));
    EXPECT_EQ(r.hundreds.count(), counterField(r.hundreds.text()));
    EXPECT_GE(r.level, 0);
    EXPECT_LE(r.level, 4);
    EXPECT_EQ(r.caption, expectedCaption(r.level));
    // Every value is a number, and the numbers the rules read are what its
    // text reads as.
    for (const NumberText* numeric : {&r.average, &r.matchScore, &r.skill, &r.salary, &r.balance,
                                      &r.matchCatches, &r.rating, &r.highScore, &r.batPercentage}) {
        const std::optional<double> strict = strictReal(numeric->text());
        ASSERT_TRUE(strict) << '"' << *numeric << '"';
        EXPECT_EQ(numeric->strictValue(), strict) << '"' << *numeric << '"';
        EXPECT_EQ(numeric->lenientValue(), lenientParse(numeric->text())) << '"' << *numeric << '"';
    }
    // The bat's text must also fit sixteen bits, since a bat outside that range cannot be played
    // or loaded.
    EXPECT_TRUE(strictInt16(r.batPercentage.text())) << r.batPercentage;
}

// Takes one draw for the name, giving a number from 0 to 999.
CareerRecord newCareer(std::mt19937& coin)
{
    return RecordBuilder().playerName("Player " + integerText(coin() % 1000)).teamName("SPC Club");
}

TEST(Soak, HundredThousandPressesKeepEveryCareerWhole)
{
    // A fixed seed, named in every failure, so a broken run plays again exactly.
    const unsigned seed = 20261212;
    SCOPED_TRACE("soak seed " + integerText(seed));
    std::mt19937 coin(seed);
    FakeClock clock;
    // Only the low 24 bits of the seed reach the game's generator.
    Random random(clock, seed & 0xFFFFFF);
    CoinView view(coin);
    HomeDetails home{"Player", "Pune", "Maharashtra", "India"};
    CareerRun run;
    CareerRecord record = newCareer(coin);
    int careers = 1;
    int loads = 0;
    std::array<int, 6> endings{};

    for (int press = 0; press < 100000; ++press) {
        // The clock moves by 0.5 to 50.49 seconds a press, for example 12.84 seconds on a draw of
        // 1234, and wraps at the 86400 seconds of a day.
        clock.seconds = std::fmod(clock.seconds + 0.5 + coin() % 5000 / 100.0, 86400.0);
        // Something between matches, now and then.
        switch (coin() % 12) {
        // One case in twelve practises, trying one of the three options and only when the balance
        // opens it.
        case 0: {
            const auto enabled = practiceEnabled(record);
            const int option = static_cast<int>(coin() % 3);
            if (enabled[static_cast<std::size_t>(option)])
                practise(record, option);
            break;
        }
        case 1:
            // The second draw is taken only when the bat is not affordable, so one time in four a
            // bat is bought on credit and the balance goes below zero.
            if (batAffordable(record) || coin() % 4 == 0)
                buyBat(record);
            break;
        case 2: {
            // A save and load in the middle of a career: each saved figure, the caption, the level
            // and the whole record must come back equal, and play then goes on from the loaded
            // copy.
            const auto loaded = readSavedGame(writeSavedGame({record, home}));
            ASSERT_TRUE(std::holds_alternative<SavedGame>(loaded)) << "press " << press;
            const CareerRecord& back = std::get<SavedGame>(loaded).record;
            for (int n = 1; n <= kSavedFigures; ++n)
                ASSERT_EQ(back.fieldText(n), record.fieldText(n))
                    << "press " << press << " field " << n;
            ASSERT_EQ(back.caption, record.caption);
            ASSERT_EQ(back.level, record.level);
            ASSERT_TRUE(back == record) << "press " << press << ": the counts came back changed";
            record = back;
            ++loads;
            break;
        }
        case 3:
            // One press in 240 drops the career and starts a new one.
            if (coin() % 20 == 0) {
                record = newCareer(coin);
                ++careers;
            }
            break;
        default: break;
        }

        // Cleared so that the check below sees only this press.
        view.closed = false;
        PressContext context{random, view, home, run};
        PressEnd end{};
        ASSERT_NO_THROW(end = playNextMatch(record, context)) << "press " << press;
        // The ending's value indexes a tally of six, which the end of the test expects to see each
        // filled.
        ++endings[static_cast<std::size_t>(end)];
        // The statistics close exactly when the press ends the career.
        ASSERT_EQ(view.closed, end != PressEnd::Played) << "press " << press;
        // An ended career is not checked; a new one takes its place.
        if (end != PressEnd::Played) {
            record = newCareer(coin);
            ++careers;
            continue;
        }
        expectWhole(record);
        // HasFailure covers the whole test, so the first broken press stops the run.
        if (::testing::Test::HasFailure())
            FAIL() << "record broken after press " << press;
    }
    // The run went through every kind of ending and many loads.
    for (std::size_t i = 0; i < endings.size(); ++i)
        EXPECT_GT(endings[i], 0) << "ending " << i << " never happened";
    // About one press in twelve loads, roughly 8300 in all, so these floors leave a wide margin.
    EXPECT_GT(careers, 100);
    EXPECT_GT(loads, 1000);
}

}  // namespace
}  // namespace battenley::testing

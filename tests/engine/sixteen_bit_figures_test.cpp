// SPDX-License-Identifier: GPL-3.0-or-later
// The sixteen-bit figures, the bat percentage and the level, from a saved
// game through a match and back: every value the file may hold loads, the
// match plays it or ends the career before changing anything, and whatever
// the match leaves saves and loads again.
#include <string>
#include <string_view>
#include <variant>

#include "core/checked.h"
#include "core/number_writing.h"
#include "press_fixture.h"
#include "save/saved_game.h"

namespace battenley::testing {
namespace {

using SixteenBitFigures = PressTest;

// The bat wears five points a match: from -32763 it comes to -32768, the
// lowest a sixteen-bit figure holds. The game saves it; its own reader must
// take the file back, and the next match, whose wear would leave the range,
// ends the career with a message before it changes anything.
TEST_F(SixteenBitFigures, BatWornToTheBottomOfItsRangeSavesLoadsAndEndsTheNextMatch)
{
    // Money enough for a new bat, so the worn-out bat does not end the career.
    record = RecordBuilder(record).bat("-32763").balance("5000");
    ASSERT_EQ(play({0.5f, kNoCatch, kNoBookie}), PressEnd::Played);
    EXPECT_EQ(record.batPercentage, "-32768");
    EXPECT_TRUE(events.batWornOut);

    const SavedGame played{record, home};
    const auto loaded = readSavedGame(writeSavedGame(played));
    ASSERT_TRUE(std::holds_alternative<SavedGame>(loaded)) << std::get<LoadRefusal>(loaded).message;
    EXPECT_EQ(std::get<SavedGame>(loaded), played);

    record = std::get<SavedGame>(loaded).record;
    freshView();
    random = ScriptedRandom{0.5f, kNoCatch, kNoBookie};
    PressContext context{random, view, home, run};
    try {
        playNextMatch(record, context);
        ADD_FAILURE() << "a bat of -32768 was worn further";
    } catch (const CareerDataError& e) {
        EXPECT_STREQ(e.what(), "The bat percentage is out of range.");
    }
    EXPECT_EQ(record, played.record);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(random.log.empty());
}

enum class Figure { Bat, Level };
enum class Outcome {
    Refused,  // the reader refuses the file
    Plays,    // a match plays and leaves `after`
    Ends,     // the match cannot reckon with the value: the career ends, nothing changed
};

struct RangeCase {
    Figure figure;
    const char* text;  // as the file holds it
    Outcome outcome;
    const char* after = "";  // the bat's text, or the level, after the match
};

// A city player's file with the bat or the level written as `text`.
std::string fileWith(const SavedGame& game, Figure figure, std::string_view text)
{
    std::string file = writeSavedGame(game);
    const std::string_view written = ",\"60\",1,";
    const std::string replacement = figure == Figure::Bat ? ",\"" + std::string(text) + "\",1,"
                                                          : ",\"60\"," + std::string(text) + ",";
    const auto at = file.find(written);
    EXPECT_NE(at, std::string::npos) << file;
    if (at != std::string::npos)
        file.replace(at, written.size(), replacement);
    return file;
}

TEST_F(SixteenBitFigures, EveryValueTheFileMayHoldPlaysOrEndsTheCareerAndSavesBack)
{
    const RangeCase cases[] = {
        // The bat: the reader takes what rounds into sixteen bits.
        {Figure::Bat, "32767", Outcome::Plays, "32762"},
        {Figure::Bat, "1", Outcome::Plays, "-4"},
        {Figure::Bat, "0", Outcome::Plays, "-5"},
        {Figure::Bat, "-32763", Outcome::Plays, "-32768"},
        {Figure::Bat, "-32764", Outcome::Ends},
        {Figure::Bat, "-32767", Outcome::Ends},
        {Figure::Bat, "-32768", Outcome::Ends},
        {Figure::Bat, "-32768.5", Outcome::Ends},  // rounds half to even, to -32768
        {Figure::Bat, "32768", Outcome::Refused},
        {Figure::Bat, "32767.5", Outcome::Refused},  // rounds to 32768
        {Figure::Bat, "-32769", Outcome::Refused},
        // The level: only a promotion moves it, from the club up to the captaincy.
        {Figure::Level, "32767", Outcome::Plays, "32767"},
        {Figure::Level, "-32767", Outcome::Plays, "-32767"},
        {Figure::Level, "-32768", Outcome::Plays, "-32768"},
        {Figure::Level, "-32768.5", Outcome::Plays, "-32768"},
        {Figure::Level, "0", Outcome::Plays, "0"},
        {Figure::Level, "1", Outcome::Plays, "1"},
        {Figure::Level, "32768", Outcome::Refused},
        {Figure::Level, "32767.5", Outcome::Refused},
        {Figure::Level, "-32769", Outcome::Refused},
    };
    const SavedGame city{RecordBuilder(record)
                             .teamName("Pune")
                             .skill("41")
                             .salary("3000")
                             .balance("52500")
                             .bat("60")
                             .atLevel(1),
                         home};
    for (const RangeCase& c : cases) {
        const std::string file = fileWith(city, c.figure, c.text);
        SCOPED_TRACE(file);
        const auto loaded = readSavedGame(file);
        if (c.outcome == Outcome::Refused) {
            ASSERT_TRUE(std::holds_alternative<LoadRefusal>(loaded));
            const std::string& message = std::get<LoadRefusal>(loaded).message;
            EXPECT_NE(message.find(c.figure == Figure::Bat ? "bat percentage" : "career level"),
                      std::string::npos)
                << message;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<SavedGame>(loaded))
            << std::get<LoadRefusal>(loaded).message;
        const SavedGame start = std::get<SavedGame>(loaded);
        record = start.record;
        freshView();
        random = ScriptedRandom{0.5f, kNoCatch, kNoBookie};
        PressContext context{random, view, home, run};
        if (c.outcome == Outcome::Ends) {
            EXPECT_THROW(playNextMatch(record, context), CareerDataError);
            EXPECT_EQ(record, start.record);
            EXPECT_TRUE(view.calls.empty());
            continue;
        }
        EXPECT_EQ(playNextMatch(record, context), PressEnd::Played);
        if (c.figure == Figure::Bat)
            EXPECT_EQ(record.batPercentage, c.after);
        else
            EXPECT_EQ(integerText(record.level), c.after);
        const SavedGame played{record, start.home};
        const auto again = readSavedGame(writeSavedGame(played));
        ASSERT_TRUE(std::holds_alternative<SavedGame>(again))
            << std::get<LoadRefusal>(again).message;
        EXPECT_EQ(std::get<SavedGame>(again), played);
    }
}

}  // namespace
}  // namespace battenley::testing

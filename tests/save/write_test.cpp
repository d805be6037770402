// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>
#include <ostream>

#include "samples.h"

namespace battenley {
namespace {

using testing::cityCareer;
using testing::loaded;

TEST(WriteSavedGame, WritesTheFileByteForByte)
{
    // Compared byte for byte with the hand-written files in samples.h, so quoting, field order and
    // the unquoted level must all match exactly.
    EXPECT_EQ(writeSavedGame(testing::newCareer()), testing::kNewCareerFile);
    EXPECT_EQ(writeSavedGame(cityCareer()), testing::kCityCareerFile);
}

// UTF-8 byte-order mark; the round-trip cases expect it only when a text lies outside the code
// page.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

struct RoundTrip {
    const char* what;
    std::function<void(SavedGame&)> change;
    // Searched for as a substring, so the quotes and commas around it pin down which field it is.
    std::string_view written;  // how the changed text stands in the file
    bool unicode;              // whether the file needs the byte-order mark
};

// Makes gtest print the case's description instead of the raw bytes of its std::function member.
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.what; }

class SavedGameRoundTrip : public ::testing::TestWithParam<RoundTrip> { };

TEST_P(SavedGameRoundTrip, LoadsBackWhatWasSaved)
{
    SavedGame game = cityCareer();
    GetParam().change(game);
    const std::string file = writeSavedGame(game);
    // The file's form is checked first, then the whole game must load back equal.
    EXPECT_NE(file.find(GetParam().written), std::string::npos) << file;
    EXPECT_EQ(file.starts_with(kBom), GetParam().unicode);
    EXPECT_EQ(loaded(file), game);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SavedGameRoundTrip,
    ::testing::Values(
        RoundTrip{"comma and leading blanks",
                  [](SavedGame& g) { g.record.playerName = "  Sharma, Rahul"; },
                  "\"  Sharma, Rahul\",", false},
        RoundTrip{"quotes inside", [](SavedGame& g) { g.record.teamName = "The \"Pune\" XI"; },
                  ",\"The \"\"Pune\"\" XI\",", false},
        RoundTrip{"quotes at both ends", [](SavedGame& g) { g.home.city = "\"Pune\""; },
                  ",\"\"\"Pune\"\"\",", false},
        RoundTrip{"only a quote", [](SavedGame& g) { g.home.state = "\""; }, ",\"\"\"\",", false},
        RoundTrip{"Latin-1 and Windows-1252 letters",
                  [](SavedGame& g) { g.home.name = "Jos\u00e9 M\u00fcller \u20ac\u0152\u2122"; },
                  ",\"Jos\xe9 M\xfcller \x80\x8c\x99\",", false},
        RoundTrip{"the code page's unused bytes",
                  [](SavedGame& g) { g.home.name = "\u0081\u008d\u008f\u0090\u009d"; },
                  ",\"\x81\x8d\x8f\x90\x9d\",", false},
        RoundTrip{"Devanagari", [](SavedGame& g) { g.home.city = "\u092a\u0941\u0923\u0947"; },
                  ",\"\u092a\u0941\u0923\u0947\",", true},
        RoundTrip{"a Latin letter the code page lacks",
                  [](SavedGame& g) { g.record.playerName = "\u0141ukasz Jos\u00e9"; },
                  "\"\u0141ukasz Jos\u00e9\",", true},
        RoundTrip{"line ends and a tab",
                  [](SavedGame& g) { g.record.playerName = "Rahul\r\nSharma\tXI\rA\nB"; },
                  "\"Rahul\r\nSharma\tXI\rA\nB\",", false},
        RoundTrip{"empty texts",
                  [](SavedGame& g) {
                      // Skill, balance and bat percentage must stay numbers.
                      CareerRecord& r = g.record;
                      // Skill, balance and bat percentage are left as they are, which is why "41"
                      // and "52500" remain in the expected text among the empty fields.
                      for (std::string* text : {&r.playerName, &r.teamName, &r.caption})
                          text->clear();
                      for (NumberText* value : {&r.average, &r.matchScore, &r.salary,
                                                &r.matchCatches, &r.rating, &r.highScore})
                          *value = NumberText{};
                      for (CountedText* count :
                           {&r.matches, &r.totalRuns, &r.totalCatches, &r.fifties, &r.hundreds})
                          *count = CountedText{};
                      g.home = {};
                  },
                  "\"\",\"\",\"\",\"\",\"\",\"\",\"41\",\"\",\"52500\",", false},
        RoundTrip{"negative level", [](SavedGame& g) { g.record.level = -3; }, ",-3,", false},
        RoundTrip{"numbers at their bounds",
                  [](SavedGame& g) {
                      // Matches is set to the largest 32-bit int; total runs is written as
                      // -2147483647 - 1 because 2147483648 alone does not fit an int, so negating
                      // it would not give an int.
                      g.record.batPercentage = "-32763";
                      g.record.matches.set(2147483647);
                      g.record.totalRuns.set(-2147483647 - 1);
                      g.record.level = -32768;
                  },
                  ",\"-32763\",-32768,", false}),
    [](const auto& info) {
        // Parameter names may hold only letters, digits and underscores; every other character
        // becomes '_', so "negative level" becomes "negative_level".
        std::string name;
        for (const char c : std::string_view(info.param.what))
            name += (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                ? c
                : '_';
        return name;
    });

TEST(WriteSavedGame, EverySingleByteFileLoadsAndSavesBackUnchanged)
{
    std::string name;
    // All 256 byte values in one quoted field, with the quote doubled as the file format needs and
    // comma and line ends kept inside the quotes.
    for (int byte = 0; byte < 256; ++byte)
        name += byte == '"' ? std::string("\"\"") : std::string(1, static_cast<char>(byte));
    const std::string file =
        testing::replacedOnce(testing::kCityCareerFile, "\"Maharashtra\"", "\"" + name + "\"");
    const SavedGame game = loaded(file);
    // Writing what was loaded must give back the identical bytes, so the file is not switched to
    // Unicode by these letters.
    EXPECT_EQ(writeSavedGame(game), file);
    // The loaded state holds these letters as UTF-8 rather than the raw single bytes from the
    // file.
    for (const std::string_view letter : {"\u20ac", "\u0081", "\u0178", "\u00e9", "\u00ff"})
        EXPECT_NE(game.home.state.find(letter), std::string::npos) << letter;
}

// A byte that is not part of well-formed UTF-8 is the Windows-1252 letter it
// would be in an old file; it is never dropped or replaced.
TEST(WriteSavedGame, StrayBytesAreTakenAsWindows1252Letters)
{
    SavedGame game = cityCareer();
    // The lone bytes here are not well-formed UTF-8; the file keeps them as single bytes and
    // loading gives the Windows-1252 letters for them.
    game.record.playerName = "Jos\xe9 \x80";
    const std::string file = writeSavedGame(game);
    EXPECT_NE(file.find("\"Jos\xe9 \x80\","), std::string::npos);
    EXPECT_EQ(loaded(file).record.playerName, "Jos\u00e9 \u20ac");

    // A city outside the code page makes the file Unicode with its mark, yet the stray bytes still
    // load as the same letters.
    game.home.city = "\u092a\u0941\u0923\u0947";
    const std::string unicodeFile = writeSavedGame(game);
    ASSERT_TRUE(unicodeFile.starts_with(kBom));
    EXPECT_EQ(loaded(unicodeFile).record.playerName, "Jos\u00e9 \u20ac");
}

}  // namespace
}  // namespace battenley

// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "samples.h"

namespace battenley {
namespace {

using testing::kCityCareerFile;
using testing::replacedOnce;

// Prepends the UTF-8 byte-order mark; the last case pairs it with a lone 0xE9 byte before a quote,
// which is not well-formed UTF-8, so the refusal names Unicode.
std::string withBom(std::string_view file) { return "\xEF\xBB\xBF" + std::string(file); }

TEST(ReadSavedGame, RefusesADamagedFileAndSaysWhy)
{
    struct Case {
        std::string file;
        // Only needs to occur somewhere in the message, after the shared damaged-file opening.
        std::string_view reason;  // words the player is shown
    };
    const std::string header = "\"Battenley Save Game\"\r\n";
    // A header alone, a header and a blank line, a file with its last field removed, and one cut
    // before the total runs are all incomplete; the level field is unquoted, so ",1," is its only
    // occurrence and x, 32768 and an empty field there are refused as career level.
    const Case cases[] = {
        {header, "incomplete"},
        {header + "\r\n", "incomplete"},
        {replacedOnce(kCityCareerFile, ",\"Level : City \"", ""), "incomplete"},
        {kCityCareerFile.substr(0, kCityCareerFile.find(",\"669\"")), "incomplete"},
        {replacedOnce(kCityCareerFile, ",1,", ",x,"), "career level"},
        {replacedOnce(kCityCareerFile, ",1,", ",32768,"), "career level"},
        {replacedOnce(kCityCareerFile, ",1,", ",,"), "career level"},
        {replacedOnce(kCityCareerFile, "\"Level : City \"", "\"Level : City "),
         "closing quotation mark"},
        {replacedOnce(kCityCareerFile, "\"Rahul Sharma\",\"33.45\"",
                      "\"Rahul \"Sharma\",\"33.45\""),
         "stray characters"},
        {replacedOnce(kCityCareerFile, "\"33.45\"", "\"33\".45"), "stray characters"},
        {replacedOnce(kCityCareerFile, "\"41\"", "\"forty\""), "skill"},
        {replacedOnce(kCityCareerFile, "\"41\"", "\"\""), "skill"},
        {replacedOnce(kCityCareerFile, "\"52500\"", "\"52500 rupees\""), "balance"},
        {replacedOnce(kCityCareerFile, "\"60\"", "\"sixty\""), "bat percentage"},
        {replacedOnce(kCityCareerFile, "\"60\"", "\"\""), "bat percentage"},
        {replacedOnce(kCityCareerFile, "\"60\"", "\"32768\""), "bat percentage"},
        {replacedOnce(kCityCareerFile, "\"60\"", "\"-32769\""), "bat percentage"},
        {withBom(replacedOnce(kCityCareerFile, "Pune\",\"20", "Pun\xe9\",\"20")), "Unicode"},
    };
    // The trace shows the whole file's bytes, so a failing case can be told apart from the others.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string message = testing::refused(c.file).message;
        // Every refusal must start with the same kDamagedSavedGame text and then name its reason.
        EXPECT_TRUE(message.starts_with(kDamagedSavedGame)) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

TEST(ReadSavedGame, RefusesCountsThatAreNotWholeNumbers)
{
    struct Count {
        std::string_view field;  // as it stands in the city career's file
        std::string_view reason;
    };
    // Each field is matched with its quotes and the commas on both sides, so ",\"1\"," picks
    // hundreds and not the unquoted level ",1,".
    const Count counts[] = {
        {",\"20\",", "matches played"}, {",\"669\",", "total score"}, {",\"7\",", "total catches"},
        {",\"4\",", "fifties"},         {",\"1\",", "hundreds"},
    };
    for (const Count& count : counts) {
        // A fraction, one past each end of the 32-bit signed range, letters, trailing words and a
        // lone blank: none may be read as a count.
        for (const std::string_view bad :
             {"1.5", "2147483648", "-2147483649", "x", "7 runs", " "}) {
            const std::string file =
                replacedOnce(kCityCareerFile, count.field, ",\"" + std::string(bad) + "\",");
            SCOPED_TRACE(file);
            const std::string message = testing::refused(file).message;
            EXPECT_TRUE(message.starts_with(kDamagedSavedGame)) << message;
            EXPECT_NE(message.find(count.reason), std::string::npos) << message;
        }
    }
}

// Whatever the bytes, the reader gives a whole career that saves and loads
// back to itself, or a refusal; it never throws or half-reads.
void expectCareerOrRefusal(std::string_view bytes)
{
    // A refusal is read a second time through refused() so its title and non-empty message are
    // checked as well.
    const auto result = readSavedGame(bytes);
    if (std::holds_alternative<LoadRefusal>(result)) {
        testing::refused(bytes);
        return;
    }
    const SavedGame& game = std::get<SavedGame>(result);
    // A career that loaded must write out and read back equal to itself; a field read only in part
    // would show up here as a difference.
    const auto again = readSavedGame(writeSavedGame(game));
    ASSERT_TRUE(std::holds_alternative<SavedGame>(again)) << bytes;
    EXPECT_EQ(std::get<SavedGame>(again), game) << bytes;
}

TEST(ReadSavedGame, EveryCutOrChangedFileGivesACareerOrARefusal)
{
    // The second file has a city outside the code page and a team name with quotes, so its cuts
    // and changes also fall into the byte-order mark and doubled quotes.
    SavedGame unicode = testing::cityCareer();
    unicode.home.city = "\u092a\u0941\u0923\u0947";
    unicode.record.teamName = "\"Pune\" XI";
    for (const std::string& file : {kCityCareerFile, writeSavedGame(unicode)}) {
        // Every prefix is tried, from no bytes at all to the whole file.
        for (std::size_t size = 0; size <= file.size(); ++size)
            expectCareerOrRefusal(std::string_view(file).substr(0, size));
        for (std::size_t at = 0; at < file.size(); ++at) {
            // At each position in turn, one byte becomes a separator, quote, line end, blank,
            // letter or a byte that cannot stand alone in UTF-8; that is eight reads per byte of
            // the file.
            for (const char byte : {'"', ',', '\r', '\n', ' ', 'x', '\x81', '\xE0'}) {
                std::string changed = file;
                changed[at] = byte;
                expectCareerOrRefusal(changed);
            }
        }
    }
}

TEST(ReadSavedGame, HostileFilesAreReadWithoutTrouble)
{
    const std::string header = "\"Battenley Save Game\"\r\n";
    // 1 MiB of one repeated byte, with and without the header; the last file opens a quote that
    // never closes.
    const std::size_t big = std::size_t{1} << 20;
    for (const char fill : {'"', ',', '\n', ' ', 'x'}) {
        expectCareerOrRefusal(header + std::string(big, fill));
        expectCareerOrRefusal(std::string(big, fill));
    }
    expectCareerOrRefusal(header + "\"" + std::string(big, 'x'));
}

TEST(SavedGame, LongTextsSaveAndLoad)
{
    SavedGame game = testing::cityCareer();
    std::string name;
    // Repeats the text until it reaches 1 MiB, so the name carries quotes, commas, line ends and
    // multi-byte letters all the way through.
    while (name.size() < (std::size_t{1} << 20))
        name += "Jos\u00e9 \"Raj\", \u20ac\r\n";
    game.record.playerName = name;
    game.home.name = name;
    const std::string file = writeSavedGame(game);
    // Both long texts must come back whole and equal after one save and load.
    EXPECT_EQ(testing::loaded(file), game);
}

}  // namespace
}  // namespace battenley

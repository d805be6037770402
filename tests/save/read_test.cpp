// SPDX-License-Identifier: GPL-3.0-or-later
#include "samples.h"

namespace battenley {
namespace {

using testing::cityCareer;
using testing::kCityCareerFile;
using testing::loaded;

TEST(ReadSavedGame, ReadsEveryFieldAndCountsTheCountedOnes)
{
    EXPECT_EQ(loaded(testing::kNewCareerFile), testing::newCareer());  // empty counts are 0
    const SavedGame city = loaded(kCityCareerFile);
    EXPECT_EQ(city, cityCareer());
    EXPECT_EQ(city.record.matches.count(), 20);
    EXPECT_EQ(city.record.totalRuns.count(), 669);
    EXPECT_EQ(city.record.fifties.count(), 4);
}

// The first line of the city career replaced by `header`.
std::string withHeader(std::string_view header)
{
    return std::string(header) + kCityCareerFile.substr(kCityCareerFile.find("\r\n"));
}

TEST(ReadSavedGame, AcceptsOnlyTheExactHeaderText)
{
    struct Case {
        std::string file;
        bool accepted;
    };
    const Case cases[] = {
        {withHeader("\"Battenley Save Game\""), true},
        {withHeader("Battenley Save Game"), true},           // a bare field is its text
        {withHeader(" \t\"Battenley Save Game\"  "), true},  // blanks around a field
        {testing::replacedOnce(kCityCareerFile, "Game\"\r\n", "Game\","), true},  // one line
        {withHeader("\"battenley save game\""), false},
        {withHeader("\"BATTENLEY SAVE GAME\""), false},
        {withHeader("\"Battenley Save Game \""), false},
        {withHeader("Battenley Save Game "), false},  // a bare field keeps its trailing blank
        {withHeader("\"Battenley Save Games\""), false},
        {withHeader("\"Battenley Save Game\"x"), false},
        {withHeader("\"Battenley, Save Game\""), false},
        {withHeader("\"Battenley Save Game"), false},
        {withHeader(""), false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (c.accepted)
            EXPECT_EQ(loaded(c.file), cityCareer());
        else
            EXPECT_EQ(testing::refused(c.file).message, "Not a valid saved game");
    }
}

// The city career's record 2 with every comma between fields replaced.
std::string withSeparator(std::string_view separator)
{
    std::string file = kCityCareerFile;
    for (std::size_t at = file.find("\r\n") + 2; (at = file.find(',', at)) != std::string::npos;) {
        file.replace(at, 1, separator);
        at += separator.size();
    }
    return file;
}

TEST(ReadSavedGame, FindsFieldsByPositionWhateverTheLines)
{
    const std::string files[] = {
        withSeparator("\r\n"),
        withSeparator("\n"),
        withSeparator("\r"),
        withSeparator(" \t,  "),
        testing::replacedOnce(kCityCareerFile, "\"669\",\"41\",", "\"669\"\n\"41\"\r"),
        testing::replacedOnce(kCityCareerFile, "\"Battenley Save Game\"\r\n",
                              "\"Battenley Save Game\"\n"),
        // no line end after the last field, or anything after it
        kCityCareerFile.substr(0, kCityCareerFile.size() - 2),
        kCityCareerFile + "\"more\",\"fields\",\"and an open quote\r\n",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        EXPECT_EQ(loaded(file), cityCareer());
    }
}

TEST(ReadSavedGame, LineEndsSeparateEmptyFieldsToo)
{
    // A line end right after a comma ends an empty field: a line end is a
    // separator like any other.
    const std::string file = testing::replacedOnce(kCityCareerFile, "\"12\",", "\"\",\r\n");
    const SavedGame game = loaded(file);
    EXPECT_EQ(game.record.matchScore, "");
    EXPECT_EQ(game.record.totalRuns.text(), "");
    EXPECT_EQ(game.record.skill, "669");
    EXPECT_EQ(game.record.level, 60);  // every later field moves on by one
}

}  // namespace
}  // namespace battenley

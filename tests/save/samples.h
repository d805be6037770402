// SPDX-License-Identifier: GPL-3.0-or-later
// Careers and the files they are saved as, written out by hand.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

#include "doubles/record_builder.h"
#include "save/saved_game.h"

namespace battenley::testing {

// Just past the club offer: nothing played yet.
inline SavedGame newCareer()
{
    SavedGame game;
    game.record = RecordBuilder().playerName("Rahul Sharma").teamName("Pune Gymkhana");
    game.home = {"Rahul Sharma", "Pune", "Maharashtra", "India"};
    return game;
}

inline const std::string kNewCareerFile =
    "\"Battenley Save Game\"\r\n"
    "\"Rahul Sharma\",\"\",\"Pune "
    "Gymkhana\",\"\",\"\",\"0\",\"30\",\"1500\",\"0\",\"\",\"0\",\"0\",\"0\","
    "\"0\",\"0\",\"100\",0,\"Rahul Sharma\",\"Pune\",\"Maharashtra\",\"India\",\"Level : "
    "Club\"\r\n";

// Twenty matches into the city team.
inline SavedGame cityCareer()
{
    SavedGame game = newCareer();
    game.record = RecordBuilder(game.record)
                      .average("33.45")
                      .teamName("Pune")
                      .matches(20)
                      .matchScore("12")
                      .totalRuns(669)
                      .skill("41")
                      .salary("3000")
                      .balance("52500")
                      .matchCatches("0")
                      .totalCatches(7)
                      .rating("-2")
                      .highScore("104")
                      .fifties(4)
                      .hundreds(1)
                      .bat("60")
                      .atLevel(1);
    return game;
}

inline const std::string kCityCareerFile =
    "\"Battenley Save Game\"\r\n"
    "\"Rahul "
    "Sharma\",\"33.45\",\"Pune\",\"20\",\"12\",\"669\",\"41\",\"3000\",\"52500\",\"0\",\"7\",\"-"
    "2\","
    "\"104\",\"4\",\"1\",\"60\",1,\"Rahul Sharma\",\"Pune\",\"Maharashtra\",\"India\",\"Level : "
    "City \"\r\n";

// The career read from `bytes`; fails the test when the file is refused.
inline SavedGame loaded(std::string_view bytes)
{
    auto result = readSavedGame(bytes);
    if (const auto* refusal = std::get_if<LoadRefusal>(&result)) {
        ADD_FAILURE() << "refused: " << refusal->message;
        return {};
    }
    return std::get<SavedGame>(std::move(result));
}

// Why `bytes` are refused; fails the test when they load. Every refusal is
// shown in a box titled "Error".
inline LoadRefusal refused(std::string_view bytes)
{
    auto result = readSavedGame(bytes);
    if (std::holds_alternative<SavedGame>(result)) {
        ADD_FAILURE() << "loaded";
        return {};
    }
    LoadRefusal refusal = std::get<LoadRefusal>(std::move(result));
    EXPECT_EQ(refusal.title, "Error");
    EXPECT_FALSE(refusal.message.empty());
    return refusal;
}

// `text` with the one occurrence of `from` replaced by `to`.
inline std::string replacedOnce(std::string text, std::string_view from, std::string_view to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from << " is not unique";
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace battenley::testing

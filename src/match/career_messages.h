// SPDX-License-Identifier: GPL-3.0-or-later
// What a match tells the player: the report's skill news and the boxes.
#pragma once

#include <string_view>

#include "core/message.h"

namespace battenley {

// Set when the score comes within three of the skill, adding five to the skill; the later rules
// overwrite this line when they apply.
inline constexpr std::string_view kSkillRewardNews =
    "Your Score Has Helped You Increase Your Skills By 5";
// Set for a score of five or less, taking three from the skill.
inline constexpr std::string_view kSkillLossNews = "Your Score Has Lost You Some Valuable Skills";
// Given once a run, when the total runs reach 1000; as the last rule checked, its line wins.
inline constexpr std::string_view kThousandRunsNews =
    "You Have Crossed 1000 Runs. You Have Increased Your Skills By 5";

// Followed by the score's signed form and a full stop.
inline constexpr std::string_view kHighScorePrompt =
    "You have made a new High Score!!!Your new High Score is ";

// Shown when the bat, after this match's wear, is at zero or below; the bat store opens next.
inline constexpr Message kBatUnplayable{
    .prompt = " Your Bat Has Become Unplayable. You will have to buy a new bat",
    .title = "Buy a new bat"};
// Ends the career when the balance is below kBatPrice.
inline constexpr Message kNoMoneyForBat{
    .prompt = "You Don't Have Enough Money To Buy A Bat. You Cannot Continue Your Career.",
    .title = "Game Over"};
// Skill below five with an average below twelve.
inline constexpr Message kSkillExhausted{.prompt = "You Don't Have Enough Skills To Play Cricket",
                                         .title = "You Lose"};
// More than thirty matches with an average below fifteen.
inline constexpr Message kFired{.prompt = "You Have Been Given Many Opportunities. You Are Fired",
                                .title = "You Lose"};
// Ok takes the money and adds 60000 to the balance.
inline constexpr Message kBookieOffer{
    .prompt = "A Match Bookie Offers You Rs.60000, If You Play Badly In The Next Match.",
    .title = "A Bookie Seeks You...",
    .buttons = Buttons::OkCancel};
inline constexpr Message kFoundGuilty{
    .prompt =
        " In An Inquiry You Were Found Guilty Of Match Fixing. You Are Sacked With You Medals "
        "Stripped Off.",
    .title = "You Are Found Guilty"};

}  // namespace battenley

// SPDX-License-Identifier: GPL-3.0-or-later
// Matches and the boxes they bring, each from a record set out for it: none
// at all, a new high score, a promotion with a new high score, the
// captaincy, a worn-out bat with and without the money for another, a
// dismissal, lost skill, retirement and the bookie's call refused, taken and
// got away with, and taken and found out. The press's own tests and the
// test that kills a whole game at each box play the same ones.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/career_record.h"
#include "core/message.h"
#include "doubles/draws.h"
#include "doubles/record_builder.h"
#include "match/press.h"

namespace battenley::testing {

struct BoxedMatch {
    const char* name;
    CareerRecord (*record)();
    std::optional<int> score;  // none: a worn-out bat repeats the last draw
    std::vector<float> restOfDraws;
    std::vector<Answer> answers;
    std::vector<std::string> titles;  // the boxes the match brings, in order
    int bookieBox = -1;               // the bookie's call among them
    std::vector<float> verdict = {};  // drawn once the bookie's money is taken
    PressEnd end = PressEnd::Played;

    // Every draw the press takes, in order, for a record as record() makes it.
    std::vector<float> draws() const
    {
        const CareerRecord start = record();
        std::vector<float> all;
        if (score)
            all.push_back(drawForScore(*score, start.skill.strictValue().value(),
                                       start.batPercentage.strictValue().value() - 5));
        all.insert(all.end(), restOfDraws.begin(), restOfDraws.end());
        all.insert(all.end(), verdict.begin(), verdict.end());
        return all;
    }
};

inline CareerRecord kabir() { return RecordBuilder().playerName("Kabir").teamName("SPC Club"); }

inline const std::vector<BoxedMatch>& boxedMatches()
{
    static const std::vector<BoxedMatch> matches = {
        {"no box",
         []() -> CareerRecord { return RecordBuilder(kabir()).highScore("100"); },
         12,
         {kOneCatch, kNoBookie},
         {},
         {}},
        {"new high score",
         []() -> CareerRecord { return kabir(); },
         57,
         {kNoCatch, kNoBookie},
         {},
         {"Battenley"}},
        {"promotion with a new high score",
         []() -> CareerRecord {
             return RecordBuilder(kabir()).totalRuns(250).matches(11).rating("13").skill("60");
         },
         25,
         {kTwoCatches, kPromote, kNoBookie},
         {},
         {"You Have Been Selected", "Battenley", "Battenley"}},
        {"captaincy",
         []() -> CareerRecord {
             return RecordBuilder(kabir())
                 .level(3)
                 .caption("Level : Country")
                 .totalRuns(250)
                 .matches(11)
                 .rating("13")
                 .skill("60")
                 .highScore("100");
         },
         25,
         {kNoCatch, kPromote, kNoBookie},
         {},
         {"Congratulation"}},
        {"worn-out bat, money for another",
         []() -> CareerRecord { return RecordBuilder(kabir()).bat("5").balance("2500"); },
         std::nullopt,
         {kNoCatch, kNoBookie},
         {},
         {"Buy a new bat"}},
        {"worn-out bat, no money",
         []() -> CareerRecord { return RecordBuilder(kabir()).bat("5").balance("2499"); },
         std::nullopt,
         {kNoCatch},
         {},
         {"Buy a new bat", "Game Over"},
         -1,
         {},
         PressEnd::NoMoneyForBat},
        {"fired",
         []() -> CareerRecord {
             return RecordBuilder(kabir()).matches(30).totalRuns(454).highScore("50");
         },
         10,
         {kNoCatch},
         {},
         {"You Lose"},
         -1,
         {},
         PressEnd::Fired},
        {"skill gone",
         []() -> CareerRecord {
             return RecordBuilder(kabir()).skill("6").matches(40).highScore("10");
         },
         0,
         {kNoCatch},
         {},
         {"You Lose"},
         -1,
         {},
         PressEnd::SkillExhausted},
        {"retirement",
         []() -> CareerRecord {
             return RecordBuilder(kabir())
                 .level(4)
                 .caption("Level : Country")
                 .matches(200)
                 .totalRuns(6000)
                 .rating("100")
                 .highScore("100");
         },
         30,
         {kNoCatch},
         {},
         {"You Retire"},
         -1,
         {},
         PressEnd::Retired},
        {"bookie refused",
         []() -> CareerRecord { return RecordBuilder(kabir()).highScore("100").balance("100"); },
         12,
         {kNoCatch, kBookie},
         {Answer::Cancel},
         {"A Bookie Seeks You..."},
         0},
        {"bookie taken, got away with",
         []() -> CareerRecord { return RecordBuilder(kabir()).highScore("100").balance("100"); },
         12,
         {kNoCatch, kBookie},
         {Answer::Ok},
         {"A Bookie Seeks You..."},
         0,
         {kInnocent}},
        {"bookie taken, found guilty",
         []() -> CareerRecord { return RecordBuilder(kabir()).highScore("100").balance("100"); },
         12,
         {kNoCatch, kBookie},
         {Answer::Ok},
         {"A Bookie Seeks You...", "You Are Found Guilty"},
         0,
         {kGuilty},
         PressEnd::FoundGuilty},
    };
    return matches;
}

}  // namespace battenley::testing

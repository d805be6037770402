// SPDX-License-Identifier: GPL-3.0-or-later
// Matches that bring boxes, each from a saved game loaded into a whole game:
// a promotion with a new high score, the captaincy, a worn-out bat with and
// without the money for another, a dismissal, lost skill, retirement and the
// bookie's call. The test that kills a game at each box and the child
// process it kills play them alike.
#pragma once

#include <QDir>
#include <QFile>

#include <optional>
#include <vector>

#include "doubles/record_builder.h"
#include "history/history_store.h"
#include "save/saved_game.h"
#include "support/scripted_career.h"

namespace battenley::ui::testing {

struct BoxedMatch {
    const char* name;
    CareerRecord (*record)();
    std::optional<int> score;  // none: a worn-out bat repeats the last draw
    std::vector<float> restOfDraws;
    std::vector<Answer> answers;
    std::vector<QString> titles;  // the boxes the match brings, in order
    int bookieBox = -1;           // the bookie's call among them
    std::optional<history::Ending> ending;
};

inline CareerRecord kabir()
{
    return battenley::testing::RecordBuilder().playerName("Kabir").teamName("SPC Club");
}

inline const std::vector<BoxedMatch>& boxedMatches()
{
    using battenley::testing::RecordBuilder;
    using history::Ending;
    static const std::vector<BoxedMatch> matches = {
        {"promotion with a new high score",
         []() -> CareerRecord {
             return RecordBuilder(kabir()).totalRuns(250).matches(11).rating("13").skill("60");
         },
         25,
         {kTwoCatches, kPromote, kNoBookie},
         {},
         {"You Have Been Selected", "Battenley", "Battenley"},
         -1,
         std::nullopt},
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
         {"Congratulation"},
         -1,
         std::nullopt},
        {"worn-out bat, money for another",
         []() -> CareerRecord { return RecordBuilder(kabir()).bat("5").balance("2500"); },
         std::nullopt,
         {kNoCatch, kNoBookie},
         {},
         {"Buy a new bat"},
         -1,
         std::nullopt},
        {"worn-out bat, no money",
         []() -> CareerRecord { return RecordBuilder(kabir()).bat("5").balance("2499"); },
         std::nullopt,
         {kNoCatch},
         {},
         {"Buy a new bat", "Game Over"},
         -1,
         Ending::NoMoneyForBat},
        {"fired",
         []() -> CareerRecord {
             return RecordBuilder(kabir()).matches(30).totalRuns(454).highScore("50");
         },
         10,
         {kNoCatch},
         {},
         {"You Lose"},
         -1,
         Ending::Fired},
        {"skill gone",
         []() -> CareerRecord {
             return RecordBuilder(kabir()).skill("6").matches(40).highScore("10");
         },
         0,
         {kNoCatch},
         {},
         {"You Lose"},
         -1,
         Ending::SkillExhausted},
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
         Ending::Retired},
        {"bookie refused",
         []() -> CareerRecord { return RecordBuilder(kabir()).highScore("100").balance("100"); },
         12,
         {kNoCatch, kBookie},
         {Answer::Cancel},
         {"A Bookie Seeks You..."},
         0,
         std::nullopt},
        {"bookie taken, found guilty",
         []() -> CareerRecord { return RecordBuilder(kabir()).highScore("100").balance("100"); },
         12,
         {kNoCatch, kBookie, kGuilty},
         {Answer::Ok},
         {"A Bookie Seeks You...", "You Are Found Guilty"},
         0,
         Ending::FoundGuilty},
    };
    return matches;
}

// The match's saved game written into `folder` and loaded through the menu;
// false when the game did not say "Game Loaded".
inline bool loadBoxedMatch(GameFixture& f, const BoxedMatch& match, const QString& folder)
{
    const std::string bytes =
        writeSavedGame({match.record(), {"Kabir", "Pune", "Maharashtra", "India"}});
    const QString path = QDir(folder).filePath(QStringLiteral("boxed.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(bytes.data(), static_cast<qint64>(bytes.size()))
            != static_cast<qint64>(bytes.size()))
        return false;
    file.close();
    f.dialogs.boxes.clear();
    f.dialogs.files = {path};
    QTest::mouseClick(menu_design::loadGame.in(f.game.show<MenuScreen>()), Qt::LeftButton);
    const bool loaded = f.dialogs.boxes.size() == 1 && f.dialogs.boxes[0].prompt == "Game Loaded";
    f.dialogs.boxes.clear();
    return loaded;
}

// Presses "Play Next Match" with the match's draws set out and its answers
// ready.
inline void playBoxedMatch(GameFixture& f, const BoxedMatch& match)
{
    const CareerRecord& record = f.game.career()->record();
    f.draws.script.clear();
    if (match.score)
        f.draws.script.push_back(drawToScore(record, *match.score));
    f.draws.script.insert(f.draws.script.end(), match.restOfDraws.begin(), match.restOfDraws.end());
    f.dialogs.answers.assign(match.answers.begin(), match.answers.end());
    QTest::mouseClick(statistics_design::playNextMatch.in(*f.game.find<StatisticsScreen>()),
                      Qt::LeftButton);
    f.draws.script.clear();
}

}  // namespace battenley::ui::testing

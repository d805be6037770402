// SPDX-License-Identifier: GPL-3.0-or-later
// The boxed matches (doubles/boxed_matches.h) in a whole game: each from its
// saved game, loaded through the menu. The test that kills a game at each
// box and the child process it kills play them alike.
#pragma once

#include <QDir>
#include <QFile>

#include "doubles/boxed_matches.h"
#include "save/saved_game.h"
#include "support/game_fixture.h"

namespace battenley::ui::testing {

using battenley::testing::BoxedMatch;
using battenley::testing::boxedMatches;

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
    const std::vector<float> draws = match.draws();
    f.draws.script.assign(draws.begin(), draws.end());
    f.dialogs.answers.assign(match.answers.begin(), match.answers.end());
    QTest::mouseClick(statistics_design::playNextMatch.in(*f.game.find<StatisticsScreen>()),
                      Qt::LeftButton);
    f.draws.script.clear();
}

// The titles as the fake dialogs keep them.
inline QStringList titlesOf(const BoxedMatch& match)
{
    QStringList titles;
    for (const std::string& title : match.titles)
        titles << QString::fromStdString(title);
    return titles;
}

}  // namespace battenley::ui::testing

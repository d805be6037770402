// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: saves a career through the game's own "Save Game", for the
// test that kills it part way through.
//
//   screen_children saving FILE old    the old career, once
//   screen_children saving FILE new    the new career (a name of 1 MB), once
//   screen_children saving FILE again  the new and the old career in turn
//                                      until killed
//
// "saving" is written to the standard output when the first save begins.
// Exits 0 when every save said "Game saved".
#include <QTextStream>

#include "children.h"
#include "support/game_fixture.h"
#include "support/hostile_texts.h"

namespace battenley::ui::testing {
namespace {

const std::string kOldName = "An old career";

bool save(GameFixture& f, StatisticsScreen& statistics, const QString& path,
          const std::string& name)
{
    f.game.career()->change([&](CareerRecord& r) { r.playerName = name; });
    const QString box = f.saveAs(statistics, path);
    if (box == QStringLiteral("Game saved"))
        return true;
    QTextStream(stderr) << "not saved: " << box << Qt::endl;
    return false;
}

}  // namespace

int saveThroughTheGame(const QStringList& args)
{
    const QString& path = args[0];
    const QString& mode = args[1];
    GameFixture f;
    StatisticsScreen& statistics = f.newCareer();
    const std::string newName = longText(1 << 20).toStdString();

    QTextStream(stdout) << "saving" << Qt::endl;
    if (mode == QStringLiteral("old"))
        return save(f, statistics, path, kOldName) ? 0 : 1;
    if (mode == QStringLiteral("new"))
        return save(f, statistics, path, newName) ? 0 : 1;
    for (bool fresh = true;; fresh = !fresh)
        if (!save(f, statistics, path, fresh ? newName : kOldName))
            return 1;
}

}  // namespace battenley::ui::testing

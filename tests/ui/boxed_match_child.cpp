// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: loads one of the boxed matches into a whole game with its
// history kept, plays it, and stays at one of its boxes, for the test that
// kills it there.
//
//   screen_children boxed-match FOLDER MATCH BOX
//
// The history is FOLDER/careers.sqlite. When box number BOX (counting from
// 0) of match number MATCH comes up, it writes "box TITLE" and waits there,
// as a player who has not answered yet, until it is killed.
#include <QDir>
#include <QTextStream>

#include <chrono>
#include <thread>

#include "children.h"
#include "support/boxed_matches.h"
#include "support/child_main.h"

namespace battenley::ui::testing {

int waitAtBox(const QStringList& args)
{
    const QDir folder(args[0]);
    bool matchRead = false;
    bool boxRead = false;
    const int matchIndex = args[1].toInt(&matchRead);
    const int stopAt = args[2].toInt(&boxRead);
    if (!matchRead || !boxRead || matchIndex < 0
        || matchIndex >= static_cast<int>(boxedMatches().size()))
        return battenley::testing::kWrongArguments;
    const BoxedMatch& match = boxedMatches()[static_cast<std::size_t>(matchIndex)];
    GameFixture f(folder.filePath(QStringLiteral("careers.sqlite")));
    f.game.history().open();
    if (!loadBoxedMatch(f, match, args[0])) {
        QTextStream(stderr) << "the match's saved game did not load" << Qt::endl;
        return 3;
    }
    QTextStream out(stdout);
    f.dialogs.onBox = [&](const ShownBox& box) {
        if (static_cast<int>(f.dialogs.boxes.size()) - 1 != stopAt)
            return;
        out << "box " << box.title << Qt::endl;
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    };
    playBoxedMatch(f, match);
    out << "done" << Qt::endl;
    return 0;
}

}  // namespace battenley::ui::testing

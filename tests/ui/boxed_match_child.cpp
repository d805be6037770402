// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: loads one of the boxed matches into a whole game with its
// history kept, plays it, and stays at one of its boxes, for the test that
// kills it there.
//
//   boxed_match_child FOLDER MATCH BOX
//
// The history is FOLDER/careers.sqlite. When box number BOX (counting from
// 0) of match number MATCH comes up, it writes "box TITLE" and waits there,
// as a player who has not answered yet, until it is killed.
#include <QApplication>
#include <QTextStream>

#include <chrono>
#include <thread>

#include "support/boxed_matches.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    bool matchRead = false;
    bool boxRead = false;
    const int matchIndex = args.size() == 4 ? args[2].toInt(&matchRead) : -1;
    const int stopAt = args.size() == 4 ? args[3].toInt(&boxRead) : -1;
    if (!matchRead || !boxRead || matchIndex < 0
        || matchIndex >= static_cast<int>(boxedMatches().size())) {
        QTextStream(stderr) << "usage: boxed_match_child FOLDER MATCH BOX" << Qt::endl;
        return 2;
    }
    prepareScreenTests();
    const BoxedMatch& match = boxedMatches()[static_cast<std::size_t>(matchIndex)];
    GameFixture f(QDir(args[1]).filePath(QStringLiteral("careers.sqlite")));
    f.game.history().open();
    if (!loadBoxedMatch(f, match, args[1])) {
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

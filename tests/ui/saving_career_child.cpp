// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: plays a career in the whole game with its history kept and
// saves it again and again through "Save Game", each time a little changed
// and to a file of its own, for the test that kills it part way through.
//
//   screen_children saving-career HISTORY FOLDER
//
// It writes "career ID" once the career has begun, then saves FOLDER/N.gam
// for N = 1, 2, ... until killed; "not saved" on the standard error ends it
// with 1.
#include <QTextStream>

#include "children.h"
#include "support/game_fixture.h"

namespace battenley::ui::testing {

int saveCareerUntilKilled(const QStringList& args)
{
    GameFixture f(args[0]);
    StatisticsScreen& statistics = f.newCareer();
    QTextStream(stdout) << "career " << static_cast<qint64>(f.game.placeInPlay()) << Qt::endl;
    for (int n = 1;; ++n) {
        // A change no event records: only the save itself can make the
        // file known to the history.
        f.game.career()->change([&](CareerRecord& r) { r.balance = std::to_string(n); });
        const QString box = f.saveAs(statistics, args[1] + QStringLiteral("/%1.gam").arg(n));
        if (box != QStringLiteral("Game saved")) {
            QTextStream(stderr) << "not saved: " << box << Qt::endl;
            return 1;
        }
    }
}

}  // namespace battenley::ui::testing

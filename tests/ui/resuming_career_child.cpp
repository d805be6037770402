// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: plays careers in the whole game with its history kept, by the
// real rules and as fast as it can, for the test that kills it part way
// through and resumes what it left.
//
//   screen_children resuming-career HISTORY SEED
//
// Once a career has begun, and after each step the history has recorded (a
// match, or a bat when one is needed and affordable) while the career is
// still in play, it writes "step ID STEPS HEX": the steps the career's line
// holds and the saved game "Save Game" would write then, in hexadecimal. A career the rules end is
// followed by a new one. It runs until killed.
#include <QTextStream>

#include "career/spending.h"
#include "children.h"
#include "save/saved_game.h"
#include "support/game_fixture.h"
#include "support/scripted_career.h"

namespace battenley::ui::testing {

int playCareersUntilKilled(const QStringList& args)
{
    GameFixture f(args[0]);
    // Every run of the child plays its own matches.
    for (unsigned n = args[1].toUInt() % 97; n > 0; --n)
        f.generator.draw();
    QTextStream out(stdout);
    long long steps = 0;
    const auto report = [&] {
        const CareerInPlay* career = f.game.career();
        if (!career)
            return;
        const std::string bytes = writeSavedGame({career->record(), career->home()});
        out << "step " << static_cast<qint64>(f.game.placeInPlay()) << ' ' << steps << ' '
            << QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toHex() << Qt::endl;
    };
    for (;;) {
        f.newCareer();
        steps = 0;
        report();
        while (f.game.career()) {
            const CareerRecord& record = f.game.career()->record();
            if (record.batPercentage.lenientValue() < 30 && batAffordable(record)) {
                buyBat(f);
                if (BatStoreScreen* store = f.game.find<BatStoreScreen>();
                    store && store->isVisible())
                    QTest::mouseClick(bat_store_design::exitStore.in(*store), Qt::LeftButton);
            } else {
                playWithDraws(f, {});
            }
            ++steps;
            report();
        }
    }
}

}  // namespace battenley::ui::testing

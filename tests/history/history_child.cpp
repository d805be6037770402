// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: plays careers with the real rules and records them in a
// history file until it is killed, for killed_history_test.
//
//   history_children recording FILE SEED
//
// After each record that committed it writes a line to the standard output:
//   left N                  earlier careers marked left at start-up
//   career ID               a new career
//   match ID NUMBER SCORE   a match of it
//   spent ID                a bat or a practice session
//   saved ID NUMBER         a saved game
//   continued ID NUMBER     a saved game loaded, the career carried on
//   ended ID                the career over
// A record that fails is written to the standard error and ends the
// program with 1. It ends by itself with 0 after a minute.
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "career/spending.h"
#include "children.h"
#include "core/random.h"
#include "doubles/quiet_player_view.h"
#include "doubles/scripted_random.h"
#include "history/history_store.h"
#include "match/press.h"
#include "save/saved_game.h"

namespace battenley::history::testing {
namespace {

using battenley::testing::FakeClock;
using battenley::testing::QuietPlayerView;

struct Save {
    QByteArray digest;
    CareerRecord record;
};

// Each line goes out whole the moment its record has committed.
void say(const char* format, long long a, long long b = 0, long long c = 0)
{
    std::printf(format, a, b, c);
    std::fflush(stdout);
}

[[noreturn]] void failed(const HistoryStore& store, const char* what)
{
    std::fprintf(stderr, "%s failed: %s\n", what, store.problem().toUtf8().constData());
    std::exit(1);
}

}  // namespace

int recordUntilKilled(const QStringList& args)
{
    const unsigned seed = args[1].toUInt();
    std::mt19937 choose(seed);
    FakeClock clock(40000.37, 0.37);
    Random random(clock, seed & 0xFFFFFF);
    QuietPlayerView view;  // takes the bookie's money when offered
    CareerRun run;
    QElapsedTimer alive;
    alive.start();

    HistoryStore store(args[0]);
    if (!store.keeping())
        failed(store, "opening");
    say("left %lld\n", store.markOpenCareersLeft());

    std::vector<Save> saves;
    const HomeDetails home{"Ravi", "Pune", "Maharashtra", "India"};
    while (alive.elapsed() < 60000) {
        CareerRecord record;
        record.playerName = home.name;
        record.teamName = "SPC Club";
        const CareerId id = store.beginCareer(home, record);
        if (id == CareerId::None)
            failed(store, "beginning a career");
        CareerId playing = id;
        long long number = 0;
        say("career %lld\n", static_cast<long long>(id));

        for (bool over = false; !over;) {
            const unsigned action = choose() % 100;
            if (action < 80) {
                PressContext context{random, view, home, run};
                const PressEnd end = playNextMatch(record, context);
                if (!store.recordMatch(playing, record, context.events, end))
                    failed(store, "a match");
                say("match %lld %lld %lld\n", static_cast<long long>(playing), ++number,
                    static_cast<long long>(std::stoll(record.matchScore.text())));
                over = end != PressEnd::Played;
            } else if (action < 85 && batAffordable(record)) {
                buyBat(record);
                if (!store.recordBatPurchase(playing, record))
                    failed(store, "a bat");
                say("spent %lld\n", static_cast<long long>(playing));
            } else if (const int option = static_cast<int>(choose() % 3);
                       action < 90 && practiceEnabled(record)[static_cast<std::size_t>(option)]) {
                practise(record, option);
                if (!store.recordPractice(playing, option, record))
                    failed(store, "practice");
                say("spent %lld\n", static_cast<long long>(playing));
            } else if (action < 95) {
                const std::string bytes = writeSavedGame({record, home});
                const QByteArray digest = HistoryStore::digestOf(bytes);
                if (!store.recordSave(playing, digest))
                    failed(store, "a save");
                saves.push_back({digest, record});
                say("saved %lld %lld\n", static_cast<long long>(playing), number);
            } else if (action < 98 && !saves.empty()) {
                const Save& save = saves[choose() % saves.size()];
                const Continuation carried =
                    store.continueSavedGame(home, save.record, save.digest);
                if (carried.id == CareerId::None)
                    failed(store, "loading");
                playing = carried.id;
                number = carried.matchNumber;
                record = save.record;
                say("continued %lld %lld\n", static_cast<long long>(playing), number);
            } else if (action >= 98) {
                if (!store.endCareer(playing, Ending::Left, record))
                    failed(store, "leaving");
                say("ended %lld\n", static_cast<long long>(playing));
                over = true;
            }
        }
    }
    return 0;
}

}  // namespace battenley::history::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: one copy of the game on a history file, told what to do one
// line at a time on its standard input, for the tests of two copies at once.
//
//   history_children copy FILE SEED
//
// It writes "ready" once started, then answers each command with one line:
//   open          "open" once the store keeps history, else "failed <why>"
//   begin         "career ID": a new career
//   load SAVE     "career ID": the saved game at the path SAVE loaded
//   play N        "played ID SCORE...": N matches played with the real rules
//                 and recorded, "failed <why>" when one was not
//   resume ID     "career ID": the career ID taken up again, "failed <why>"
//                 when it cannot be
//   quit          ends the program with 0
#include <QFile>
#include <QSqlDatabase>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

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

void say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

}  // namespace

int copyOnCommand(const QStringList& args)
{
    const unsigned seed = args[1].toUInt();
    FakeClock clock(40000.37, 0.37);
    Random random(clock, seed & 0xFFFFFF);
    QuietPlayerView view;
    CareerRun run;
    HomeDetails home{"Ravi", "Pune", "Maharashtra", "India"};
    CareerRecord record;
    record.playerName = home.name;
    record.teamName = "SPC Club";
    std::unique_ptr<HistoryStore> store;
    CareerId playing = CareerId::None;

    // Qt's SQLite driver loaded first, so that two copies told to open at
    // once really do.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        std::fprintf(stderr, "Qt's SQLite driver is not there\n");
        return 3;
    }
    say(QStringLiteral("ready"));
    for (std::string line; std::getline(std::cin, line);) {
        const QStringList words = QString::fromStdString(line).split(QLatin1Char(' '));
        const QString& command = words.value(0);
        if (command == QStringLiteral("open")) {
            store = std::make_unique<HistoryStore>(args[0]);
            store->markOpenCareersLeft();
            say(store->keeping() ? QStringLiteral("open")
                                 : QStringLiteral("failed ") + store->problem());
        } else if (command == QStringLiteral("begin")) {
            playing = store->beginCareer(home, record);
            say(QStringLiteral("career %1").arg(static_cast<qint64>(playing)));
        } else if (command == QStringLiteral("load")) {
            QFile file(words.value(1));
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            auto loaded = readSavedGame(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            if (!std::holds_alternative<SavedGame>(loaded)) {
                say(QStringLiteral("failed the saved game could not be loaded"));
                continue;
            }
            const SavedGame& saved = std::get<SavedGame>(loaded);
            home = saved.home;
            record = saved.record;
            playing =
                store->continueSavedGame(home, record, HistoryStore::digestOf(bytes.toStdString()))
                    .id;
            say(QStringLiteral("career %1").arg(static_cast<qint64>(playing)));
        } else if (command == QStringLiteral("play")) {
            bool kept = true;
            QString played = QStringLiteral("played %1").arg(static_cast<qint64>(playing));
            for (int n = words.value(1).toInt(); n > 0 && kept; --n) {
                PressContext context{random, view, home, run};
                const PressEnd end = playNextMatch(record, context);
                kept = store->recordMatch(playing, record, context.events, end);
                played += QLatin1Char(' ') + QString::fromStdString(record.matchScore.text());
            }
            say(kept ? played : QStringLiteral("failed ") + store->problem());
        } else if (command == QStringLiteral("resume")) {
            const CareerId id{words.value(1).toLongLong()};
            const std::optional<std::string> bytes = store->resumeCareer(id);
            if (!bytes) {
                say(QStringLiteral("failed ") + store->problem());
                continue;
            }
            auto resumed = readSavedGame(*bytes);
            if (!std::holds_alternative<SavedGame>(resumed)) {
                say(QStringLiteral("failed its saved game could not be read"));
                continue;
            }
            home = std::get<SavedGame>(resumed).home;
            record = std::get<SavedGame>(resumed).record;
            playing = id;
            say(QStringLiteral("career %1").arg(static_cast<qint64>(playing)));
        } else if (command == QStringLiteral("quit")) {
            return 0;
        } else {
            say(QStringLiteral("failed no such command: ") + command);
        }
    }
    return 0;
}

}  // namespace battenley::history::testing

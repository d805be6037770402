// SPDX-License-Identifier: GPL-3.0-or-later
// A game killed at a random moment while it saves never splits a career:
// every saved game left on the disk is known to the history and loads into
// the career it was saved from. The game is a child process saving again
// and again; the moments are drawn from a seed, which a failure names
// (BATTENLEY_KILL_SEED picks another).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <random>
#include <thread>

#include "children.h"
#include "doubles/kill_seed.h"
#include "history/history_store.h"
#include "save/saved_game.h"

using battenley::SavedGame;
using battenley::history::CareerId;
using battenley::history::HistoryStore;

namespace {

constexpr int kRounds = 100;
// Long enough for several saves after the career has begun.
constexpr int kLongestWaitMicroseconds = 25000;

const QString kChildren = QStringLiteral(SCREEN_CHILDREN);

}  // namespace

class KilledCareerSaveTest : public QObject {
    Q_OBJECT

private slots:
    void everyFileOnTheDiskLoadsIntoItsOwnCareer()
    {
        const unsigned seed = battenley::testing::killSeed();
        std::mt19937 draws(seed);
        std::uniform_int_distribution<int> wait(0, kLongestWaitMicroseconds);
        int files = 0;
        for (int round = 0; round < kRounds; ++round) {
            QTemporaryDir folder;
            const QString history = folder.filePath(QStringLiteral("careers.sqlite"));
            const QString saves = folder.filePath(QStringLiteral("saves"));
            QVERIFY(QDir().mkpath(saves));
            const int microseconds = wait(draws);
            const QByteArray where = QStringLiteral("seed %1 (BATTENLEY_KILL_SEED), round %2, "
                                                    "killed %3 us after the career began")
                                         .arg(seed)
                                         .arg(round)
                                         .arg(microseconds)
                                         .toUtf8();

            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(
                kChildren,
                {QString::fromLatin1(battenley::ui::testing::kSavingCareerRole), history, saves});
            QVERIFY2(child.waitForStarted(60000), where.constData());
            while (!child.canReadLine())
                QVERIFY2(child.waitForReadyRead(60000), where.constData());
            const QByteArray line = child.readLine().trimmed();
            QVERIFY2(line.startsWith("career "), where.constData());
            const CareerId career{line.mid(7).toLongLong()};
            QVERIFY2(career != CareerId::None, where.constData());
            std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
            child.kill();
            QVERIFY2(child.waitForFinished(30000), where.constData());
            QVERIFY2(child.exitStatus() == QProcess::CrashExit, where.constData());

            HistoryStore store(history);
            QVERIFY2(store.keeping(), qPrintable(store.problem()));
            for (const QString& name : QDir(saves).entryList({QStringLiteral("*.gam")})) {
                QFile file(saves + QLatin1Char('/') + name);
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QByteArray bytes = file.readAll();
                const std::string_view view(bytes.constData(),
                                            static_cast<std::size_t>(bytes.size()));
                auto loaded = battenley::readSavedGame(view);
                QVERIFY2(std::holds_alternative<SavedGame>(loaded),
                         qPrintable(name + QStringLiteral(" does not load: ") + where));
                const SavedGame& saved = std::get<SavedGame>(loaded);
                const auto carried =
                    store.continueSavedGame(saved.home, saved.record, HistoryStore::digestOf(view));
                QVERIFY2(carried.known,
                         qPrintable(name + QStringLiteral(" is unknown to the history: ") + where));
                QVERIFY2(carried.id == career,
                         qPrintable(name + QStringLiteral(" loads into another career: ") + where));
                ++files;
            }
        }
        qInfo("seed %u: %d saved games on the disk, each known to its career", seed, files);
        // Kills that never let a save through would prove nothing.
        QVERIFY(files > 0);
    }
};

QTEST_GUILESS_MAIN(KilledCareerSaveTest)
#include "killed_career_save_test.moc"

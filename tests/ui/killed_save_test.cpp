// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at a random moment (the power cut, the task manager) leaves
// the old saved game or the new one, each whole to the last byte, and never
// anything in between. The game is a child process saving over the file
// again and again; the moments are drawn from a seed, which a failure names
// (BATTENLEY_KILL_SEED picks another).
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <random>
#include <thread>

#include "children.h"
#include "doubles/kill_seed.h"
#include "support/file_bytes.h"

using namespace battenley::ui::testing;

namespace {

constexpr int kRounds = 100;
// Saves of the new career (about 1.4 MB) and the old one take turns in the
// child. A kill comes within this many times the length of one whole save
// of the new career after the first save begins: in one of the first few
// saves, at any point of it.
constexpr double kLongestDelayInSaves = 2.0;

const QString kChildren = QStringLiteral(SCREEN_CHILDREN);

}  // namespace

class KilledSaveTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    // Starts the saving child and waits until its first save begins.
    static bool startSaving(QProcess& child, const QString& path, const QString& mode)
    {
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(kChildren, {QString::fromLatin1(kSavingRole), path, mode});
        while (!child.canReadLine())
            if (!child.waitForReadyRead(60000))
                return false;
        return true;
    }

    // One whole save by the child: the file it leaves and how long the
    // save took, in microseconds.
    std::pair<QByteArray, qint64> savedBy(const QString& mode)
    {
        const QString path = folder.filePath(mode + QStringLiteral(".gam"));
        QProcess child;
        if (!startSaving(child, path, mode))
            return {};
        QElapsedTimer saving;
        saving.start();
        if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit
            || child.exitCode() != 0)
            return {};
        return {fileBytes(path), saving.nsecsElapsed() / 1000};
    }

private slots:
    void killedSaveLeavesOldOrNewWhole()
    {
        QVERIFY(folder.isValid());
        const QByteArray oldFile = savedBy(QStringLiteral("old")).first;
        const auto [newFile, saveMicroseconds] = savedBy(QStringLiteral("new"));
        QVERIFY(oldFile.startsWith("\"Battenley Save Game\""));
        QVERIFY(newFile.startsWith("\xEF\xBB\xBF\"Battenley Save Game\""));
        QVERIFY(newFile.size() > 1000000);

        const unsigned seed = battenley::testing::killSeed();
        std::mt19937 draws(seed);
        std::uniform_real_distribution<double> delay(0.0, kLongestDelayInSaves);
        int keptOld = 0;
        for (int round = 0; round < kRounds; ++round) {
            const QString path = folder.filePath(QStringLiteral("career.gam"));
            writeBytes(path, oldFile);

            const double inSaves = delay(draws);
            const auto wait = static_cast<qint64>(inSaves * static_cast<double>(saveMicroseconds));
            QProcess child;
            QVERIFY2(startSaving(child, path, QStringLiteral("again")),
                     "the saving child never started saving");
            std::this_thread::sleep_for(std::chrono::microseconds(wait));
            child.kill();
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);

            const QByteArray left = fileBytes(path);
            QVERIFY2(left == oldFile || left == newFile,
                     qPrintable(QStringLiteral("seed %1, round %2, killed %3 saves (%4 us) into "
                                               "saving: %5 bytes, neither the old file (%6) nor "
                                               "the new (%7)")
                                    .arg(seed)
                                    .arg(round)
                                    .arg(inSaves)
                                    .arg(wait)
                                    .arg(left.size())
                                    .arg(oldFile.size())
                                    .arg(newFile.size())));
            keptOld += left == oldFile;
        }
        qInfo("seed %u, one save %lld us: %d rounds left the old file, %d the new", seed,
              saveMicroseconds, keptOld, kRounds - keptOld);
    }
};

QTEST_GUILESS_MAIN(KilledSaveTest)
#include "killed_save_test.moc"

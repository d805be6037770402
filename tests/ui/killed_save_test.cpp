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

#include "support/file_bytes.h"

using namespace battenley::ui::testing;

namespace {

constexpr int kRounds = 20;
// Saves of the new career (about 1.4 MB) and the old one take turns in the
// child. A kill comes within this many times the length of one whole save
// of the new career after the first save begins: in one of the first few
// saves, at any point of it.
constexpr double kLongestDelayInSaves = 2.0;

unsigned killSeed()
{
    bool given = false;
    const unsigned seed = qEnvironmentVariable("BATTENLEY_KILL_SEED").toUInt(&given);
    return given ? seed : 20261213u;
}

const QString kWriter = QStringLiteral(SAVED_GAME_WRITER);

}  // namespace

class KilledSaveTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    // Starts the writer and waits until its first save begins.
    static bool startSaving(QProcess& writer, const QString& path, const QString& mode)
    {
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(kWriter, {path, mode});
        while (!writer.canReadLine())
            if (!writer.waitForReadyRead(60000))
                return false;
        return true;
    }

    // One whole save by the writer: the file it leaves and how long the
    // save took, in microseconds.
    std::pair<QByteArray, qint64> savedBy(const QString& mode)
    {
        const QString path = folder.filePath(mode + QStringLiteral(".gam"));
        QProcess writer;
        if (!startSaving(writer, path, mode))
            return {};
        QElapsedTimer saving;
        saving.start();
        if (!writer.waitForFinished(60000) || writer.exitStatus() != QProcess::NormalExit
            || writer.exitCode() != 0)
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

        const unsigned seed = killSeed();
        std::mt19937 draws(seed);
        std::uniform_real_distribution<double> delay(0.0, kLongestDelayInSaves);
        int keptOld = 0;
        for (int round = 0; round < kRounds; ++round) {
            const QString path = folder.filePath(QStringLiteral("career.gam"));
            writeBytes(path, oldFile);

            const double inSaves = delay(draws);
            const auto wait = static_cast<qint64>(inSaves * static_cast<double>(saveMicroseconds));
            QProcess writer;
            QVERIFY2(startSaving(writer, path, QStringLiteral("again")),
                     "the writer never started saving");
            std::this_thread::sleep_for(std::chrono::microseconds(wait));
            writer.kill();
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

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

// SPDX-License-Identifier: GPL-3.0-or-later
// A game killed at any moment (the power button, the task manager) leaves a
// history that opens as it is, holds every record the game had reported
// committed, and holds no event in part. The game is a child process
// recording careers as fast as it can; the moments are drawn from a seed,
// which a failure names (BATTENLEY_KILL_SEED picks another).
#include <QByteArrayList>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "children.h"
#include "doubles/kill_seed.h"
#include "history/history_store.h"
#include "support/raw_file.h"

namespace battenley::history::testing {
namespace {

constexpr int kRounds = 100;
// One kill in four comes at any moment from the start, while the child may
// still be opening (or first making) the file; the others come up to this
// long after it reported the file open, while it records.
constexpr int kLongestRecordingMicroseconds = 40000;
constexpr int kLongestStartMicroseconds = 30000;

const QString kChild = QStringLiteral(HISTORY_CHILDREN);

struct ReportedMatch {
    long long career;
    long long number;
    long long score;
};

// The matches among the lines the child wrote in whole.
std::vector<ReportedMatch> matchesIn(const QByteArray& output)
{
    std::vector<ReportedMatch> matches;
    const qsizetype end = output.lastIndexOf('\n');
    for (const QByteArray& line : output.left(end + 1).split('\n')) {
        const QByteArrayList words = line.split(' ');
        if (words.size() == 4 && words[0] == "match")
            matches.push_back(
                {words[1].toLongLong(), words[2].toLongLong(), words[3].toLongLong()});
    }
    return matches;
}

// Kills the child when it has run `microseconds`, counted from its start or
// from its report that the file is open. False when it did not live that long.
bool killAfter(QProcess& child, int microseconds, bool fromOpen)
{
    if (fromOpen) {
        while (!child.canReadLine())
            if (!child.waitForReadyRead(30000))
                return false;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
    child.kill();
    return child.waitForFinished(30000) && child.exitStatus() == QProcess::CrashExit;
}

TEST(KilledHistory, EveryReportedRecordSurvivesAndNoEventIsHalfKept)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("careers.sqlite"));
    const unsigned seed = battenley::testing::killSeed();
    std::mt19937 draws(seed);
    std::uniform_int_distribution<int> whenRecording(0, kLongestRecordingMicroseconds);
    std::uniform_int_distribution<int> whenStarting(0, kLongestStartMicroseconds);

    std::size_t reported = 0;
    int roundsWithMatches = 0;
    for (int round = 0; round < kRounds; ++round) {
        const bool fromOpen = draws() % 4 != 0;
        const int wait = fromOpen ? whenRecording(draws) : whenStarting(draws);
        const std::string where = "seed " + std::to_string(seed) + " (BATTENLEY_KILL_SEED), round "
            + std::to_string(round) + ", killed " + std::to_string(wait) + " us after "
            + (fromOpen ? "the file was open" : "the start");
        SCOPED_TRACE(where);

        QProcess child;
        child.start(kChild, {QString::fromLatin1(kRecordingRole), path, QString::number(draws())});
        ASSERT_TRUE(child.waitForStarted(30000)) << child.errorString().toStdString();
        ASSERT_TRUE(killAfter(child, wait, fromOpen))
            << "the child ended by itself: " << child.readAllStandardError().toStdString();
        const std::vector<ReportedMatch> matches = matchesIn(child.readAllStandardOutput());
        reported += matches.size();
        roundsWithMatches += !matches.empty();

        {
            HistoryStore store(path);
            ASSERT_TRUE(store.keeping()) << store.problem().toStdString();
            ASSERT_EQ(store.notice(), QString()) << "the file was taken for a damaged one";
        }
        const QStringList faults = faultsIn(path);
        ASSERT_EQ(faults, QStringList{});

        RawFile file(path);
        for (const ReportedMatch& m : matches) {
            const int found =
                file.value(QStringLiteral("SELECT count(*) FROM steps AS s"
                                          " JOIN matches AS m ON m.step_id = s.id"
                                          " WHERE s.career_id = ? AND s.match_number = ?"
                                          " AND m.score = ?"),
                           {m.career, m.number, m.score})
                    .toInt();
            ASSERT_GE(found, 1) << "match " << m.number << " of career " << m.career << " (score "
                                << m.score << ") was reported but is not there";
        }
    }
    std::printf("seed %u: %zu matches reported in %d of %d rounds, all kept\n", seed, reported,
                roundsWithMatches, kRounds);
    // Kills that never let a match through would prove nothing.
    EXPECT_GT(roundsWithMatches, 0);
}

}  // namespace
}  // namespace battenley::history::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the game on one history file at once, each a real process:
// both started on a fresh file at the same moment, and both playing on from
// one saved game in turn.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include <unistd.h>

#include "children.h"
#include "history/schema.h"
#include "save/saved_game.h"
#include "support/history_fixture.h"

namespace battenley::history::testing {
namespace {

const QString kChild = QStringLiteral(HISTORY_CHILDREN);

// One copy of the game, answering a line for each command.
class Copy {
public:
    // `wrapper` runs the copy inside another program (a sandbox).
    Copy(const QString& path, int seed, const QStringList& wrapper = {})
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QStringList command = wrapper
            + QStringList{kChild, QString::fromLatin1(kCopyRole), path, QString::number(seed)};
        process_.start(command.first(), command.mid(1));
    }
    ~Copy()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(30000);
        }
    }

    bool ready() { return reply() == QStringLiteral("ready"); }
    // Sent at once, not when the copy is next waited for.
    void send(const QString& command)
    {
        process_.write((command + QLatin1Char('\n')).toUtf8());
        process_.waitForBytesWritten(30000);
    }
    // The next line it answers; empty when none came.
    QString reply()
    {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(30000))
                return {};
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    QString ask(const QString& command)
    {
        send(command);
        return reply();
    }
    void kill()
    {
        process_.kill();
        process_.waitForFinished(30000);
    }
    bool quit()
    {
        send(QStringLiteral("quit"));
        return process_.waitForFinished(30000) && process_.exitCode() == 0;
    }

private:
    QProcess process_;
};

// A file of the first version with a long career in it, so that bringing it
// forward takes a while.
bool makeVersionOne(const QString& path)
{
    RawFile file(path);
    // As the game left it: in write-ahead mode, where readers never wait.
    if (!file.exec(QStringLiteral("PRAGMA journal_mode = WAL")))
        return false;
    for (std::string_view sql : schema::stepTo(1))
        if (!file.exec(QString::fromUtf8(sql.data(), static_cast<qsizetype>(sql.size()))))
            return false;
    return file.exec(QStringLiteral(
               "INSERT INTO careers VALUES (1, 'Ravi', 'Pune', 'Maharashtra', 'India', 'SPC Club',"
               " '2025-03-01T10:00:00.000Z', '2025-03-01T10:00:00.000Z', "
               "'2025-03-01T12:00:00.000Z', 6, 0, 0, 0, '30',"
               " '0', '0', 0, 0, 0, 0, 0, 0, 0, 3000, 30000, 0, 10, 0, 0)"))
        && file.exec(QStringLiteral(
            "WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
            " INSERT INTO matches SELECT i, 1, i, '2025-03-01T11:00:00.000Z', 10, 0, 0, '30',"
            " '0', '0', '95', '', 0, 0, 0, 0, 0 FROM n"));
}

// Started together on a fresh file or one of the first version, both bring
// it to the current version without tripping over each other, and both
// keep history.
TEST(TwoCopies, BothKeepHistoryWhenStartedTogether)
{
    QTemporaryDir templates;
    const QString versionOne = templates.filePath(QStringLiteral("one.sqlite"));
    ASSERT_TRUE(makeVersionOne(versionOne));
    constexpr int kRounds = 100;
    for (int round = 0; round < kRounds; ++round) {
        const bool fresh = round % 2 == 0;
        SCOPED_TRACE("round " + std::to_string(round) + (fresh ? ", fresh" : ", version 1"));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("careers.sqlite"));
        if (!fresh) {
            ASSERT_TRUE(QFile::copy(versionOne, path));
        }
        Copy first(path, round);
        Copy second(path, round + 1000);
        ASSERT_TRUE(first.ready());
        ASSERT_TRUE(second.ready());
        first.send(QStringLiteral("open"));
        second.send(QStringLiteral("open"));
        ASSERT_EQ(first.reply(), QStringLiteral("open"));
        ASSERT_EQ(second.reply(), QStringLiteral("open"));
        EXPECT_TRUE(first.ask(QStringLiteral("begin")).startsWith(QStringLiteral("career ")));
        EXPECT_TRUE(second.ask(QStringLiteral("begin")).startsWith(QStringLiteral("career ")));
        EXPECT_TRUE(first.quit());
        EXPECT_TRUE(second.quit());
        EXPECT_EQ(faultsIn(path), QStringList{});
    }
}

// The scores a "played" answer names.
std::vector<std::int64_t> scoresIn(const QString& played)
{
    std::vector<std::int64_t> scores;
    const QStringList words = played.split(QLatin1Char(' '));
    for (qsizetype i = 2; i < words.size(); ++i)
        scores.push_back(words[i].toLongLong());
    return scores;
}

// One saved game of 20 matches, loaded by two copies that then play in turn:
// each plays on a line of its own, with its own totals and log.
TEST(TwoCopies, EachCopyOfOneSavedGamePlaysOnALineOfItsOwn)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("careers.sqlite"));
    const QString save = folder.filePath(QStringLiteral("twenty.gam"));
    {
        CareerRecord r = newRecord();
        for (int n = 0; n < 20; ++n)
            playOn(r, 10 + n);
        QFile file(save);
        const std::string bytes = writeSavedGame({r, kRavi});
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
    }
    Copy a(path, 1);
    Copy b(path, 2);
    ASSERT_TRUE(a.ready() && b.ready());
    ASSERT_EQ(a.ask(QStringLiteral("open")), QStringLiteral("open"));
    ASSERT_EQ(b.ask(QStringLiteral("open")), QStringLiteral("open"));
    const QString careerA = a.ask(QStringLiteral("load ") + save);
    const QString careerB = b.ask(QStringLiteral("load ") + save);
    ASSERT_TRUE(careerA.startsWith(QStringLiteral("career ")));
    ASSERT_TRUE(careerB.startsWith(QStringLiteral("career ")));
    EXPECT_NE(careerA, careerB);

    std::vector<std::int64_t> playedA;
    std::vector<std::int64_t> playedB;
    for (int turn = 0; turn < 3; ++turn) {
        for (auto [copy, played] : {std::pair{&a, &playedA}, std::pair{&b, &playedB}}) {
            const QString answer = copy->ask(QStringLiteral("play 1"));
            ASSERT_TRUE(answer.startsWith(QStringLiteral("played "))) << answer.toStdString();
            for (const std::int64_t score : scoresIn(answer))
                played->push_back(score);
        }
    }
    ASSERT_TRUE(a.quit());
    ASSERT_TRUE(b.quit());

    HistoryStore store(path);
    ASSERT_TRUE(store.keeping());
    const std::vector<CareerSummary> fame = store.hallOfFame();
    ASSERT_EQ(fame.size(), 2u);
    for (const auto& [answer, played] :
         {std::pair{careerA, playedA}, std::pair{careerB, playedB}}) {
        const CareerId id{answer.split(QLatin1Char(' ')).value(1).toLongLong()};
        SCOPED_TRACE(answer.toStdString());
        const std::optional<CareerSummary> career = store.career(id);
        ASSERT_TRUE(career.has_value());
        EXPECT_EQ(career->matches, 23);
        const std::vector<MatchEntry> log = store.matches(id);
        EXPECT_EQ(scoresOf(log), played);
        ASSERT_EQ(log.size(), 3u);
        EXPECT_EQ(log[0].number, 21);  // as the statistics count them
        EXPECT_EQ(log[2].number, 23);
    }
    EXPECT_EQ(faultsIn(path), QStringList{});
}

// A copy starting while another plays leaves the other's career in
// progress; once that copy is killed (SIGKILL), the next start marks it left
// and its saved game carries the same career on.
TEST(TwoCopies, ClaimHoldsWhileItsCopyRunsAndOutlivesAKill)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("careers.sqlite"));
    Copy playing(path, 1);
    ASSERT_TRUE(playing.ready());
    ASSERT_EQ(playing.ask(QStringLiteral("open")), QStringLiteral("open"));
    const QString career = playing.ask(QStringLiteral("begin"));
    ASSERT_TRUE(career.startsWith(QStringLiteral("career ")));
    ASSERT_TRUE(playing.ask(QStringLiteral("play 2")).startsWith(QStringLiteral("played ")));
    const CareerId id{career.split(QLatin1Char(' ')).value(1).toLongLong()};

    {
        HistoryStore starting(path);
        ASSERT_TRUE(starting.keeping());
        EXPECT_EQ(starting.markOpenCareersLeft(), 0);
        EXPECT_EQ(starting.career(id)->ending, Ending::InProgress);
    }
    playing.kill();
    HistoryStore next(path);
    EXPECT_EQ(next.markOpenCareersLeft(), 1);
    EXPECT_EQ(next.career(id)->ending, Ending::Left);
    EXPECT_EQ(next.career(id)->matches, 2);
    EXPECT_EQ(faultsIn(path), QStringList{});
}

// In a sandbox of its own (Flatpak, bubblewrap, a container) every copy may
// start with the same process id: a copy killed there is still taken for
// ended by the next, whose own id is not the dead copy's life.
TEST(TwoCopies, CopyKilledInASandboxIsTakenForEndedByTheNext)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "a process namespace needs root";
    // With /proc of its own where it can be had: in a chroot, whose root is
    // no mount point, only the process namespace.
    const QStringList namespaces[] = {
        {QStringLiteral("unshare"), QStringLiteral("--pid"), QStringLiteral("--fork"),
         QStringLiteral("--kill-child"), QStringLiteral("--mount-proc")},
        {QStringLiteral("unshare"), QStringLiteral("--pid"), QStringLiteral("--fork"),
         QStringLiteral("--kill-child")},
    };
    QStringList sandbox;
    for (const QStringList& tried : namespaces) {
        QProcess probe;
        probe.start(tried.first(), tried.mid(1) + QStringList{QStringLiteral("true")});
        if (probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit
            && probe.exitCode() == 0) {
            sandbox = tried;
            break;
        }
    }
    if (sandbox.isEmpty())
        GTEST_SKIP() << "unshare (util-linux) could not make a process namespace here";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("careers.sqlite"));
    CareerId id = CareerId::None;
    {
        Copy killed(path, 1, sandbox);
        ASSERT_TRUE(killed.ready());
        ASSERT_EQ(killed.ask(QStringLiteral("open")), QStringLiteral("open"));
        const QString career = killed.ask(QStringLiteral("begin"));
        ASSERT_TRUE(career.startsWith(QStringLiteral("career ")));
        ASSERT_TRUE(killed.ask(QStringLiteral("play 2")).startsWith(QStringLiteral("played ")));
        id = CareerId{career.split(QLatin1Char(' ')).value(1).toLongLong()};
        killed.kill();
    }
    Copy next(path, 2, sandbox);
    ASSERT_TRUE(next.ready());
    ASSERT_EQ(next.ask(QStringLiteral("open")), QStringLiteral("open"));
    EXPECT_EQ(next.ask(QStringLiteral("resume %1").arg(static_cast<qint64>(id))),
              QStringLiteral("career %1").arg(static_cast<qint64>(id)));
    EXPECT_TRUE(next.ask(QStringLiteral("play 1")).startsWith(QStringLiteral("played ")));
    ASSERT_TRUE(next.quit());
    HistoryStore after(path);
    EXPECT_EQ(after.hallOfFame().size(), 1u);
    EXPECT_EQ(after.career(id)->matches, 3);
}

}  // namespace
}  // namespace battenley::history::testing

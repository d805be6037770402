// SPDX-License-Identifier: GPL-3.0-or-later
// A game killed at any moment loses at most the step it was recording: the
// career it played resumes exactly at the last step it reported, or at the
// one after it when that was committed but not yet reported, never at a
// step recorded in part. The game is a child process playing the real
// rules; the moments come from a seed a failure names
// (BATTENLEY_KILL_SEED picks another).
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <chrono>
#include <random>
#include <thread>

#include "children.h"
#include "doubles/kill_seed.h"
#include "save/saved_game.h"
#include "support/file_bytes.h"
#include "support/screen_test.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;
using history::CareerId;

namespace {

// Each round starts a whole game in the child and resumes in another (some
// 0.2 s together): 60 rounds rather than a hundred keep the test near 13 s
// (well under half a minute with sanitizers' slower runs in mind) while
// still killing the child at every kind of moment: in a match, in a bat, in
// a career's start and between steps.
constexpr int kRounds = 60;
constexpr int kLongestPlayMicroseconds = 120000;

struct LastStep {
    CareerId career = CareerId::None;
    long long steps = 0;
    QByteArray savedGame;
};

// The last step among the lines the child wrote in whole.
std::optional<LastStep> lastStepIn(const QByteArray& output)
{
    std::optional<LastStep> last;
    const qsizetype end = output.lastIndexOf('\n');
    for (const QByteArray& line : output.left(end + 1).split('\n')) {
        const QByteArrayList words = line.split(' ');
        if (words.size() == 4 && words[0] == "step")
            last = LastStep{CareerId{words[1].toLongLong()}, words[2].toLongLong(),
                            QByteArray::fromHex(words[3])};
    }
    return last;
}

}  // namespace

class KilledResumeTest : public ScreenTest {
    Q_OBJECT

private slots:
    void careerResumesAtTheLastStepTheKilledGameReported()
    {
        const QString history = f->inFolder(QStringLiteral("careers.sqlite"));
        const unsigned seed = battenley::testing::killSeed();
        std::mt19937 draws(seed);
        std::uniform_int_distribution<int> when(0, kLongestPlayMicroseconds);
        int resumedAtReported = 0;
        int resumedAtNext = 0;
        for (int round = 0; round < kRounds; ++round) {
            const int wait = when(draws);
            const QString where = QStringLiteral("seed %1 (BATTENLEY_KILL_SEED), round %2, killed "
                                                 "%3 us after the career began")
                                      .arg(seed)
                                      .arg(round)
                                      .arg(wait);
            QProcess child;
            child.start(
                QStringLiteral(SCREEN_CHILDREN),
                {QString::fromLatin1(kResumingCareerRole), history, QString::number(draws())});
            QVERIFY2(child.waitForStarted(30000), qPrintable(where));
            while (!child.canReadLine())
                QVERIFY2(child.waitForReadyRead(30000), qPrintable(where));
            std::this_thread::sleep_for(std::chrono::microseconds(wait));
            child.kill();
            QVERIFY2(child.waitForFinished(30000) && child.exitStatus() == QProcess::CrashExit,
                     qPrintable(where + QStringLiteral(": it ended by itself: ")
                                + QString::fromUtf8(child.readAllStandardError())));
            const std::optional<LastStep> last = lastStepIn(child.readAllStandardOutput());
            QVERIFY2(last, qPrintable(where));

            // The next run of the game, on the same history.
            GameInFolder next(history);
            next.game.history().open();
            history::HistoryStore& store = next.game.history().store();
            QVERIFY2(store.keeping(), qPrintable(store.problem()));
            long long kept = 0;
            {
                QSqlDatabase db =
                    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
                db.setDatabaseName(history);
                QVERIFY(db.open());
                QSqlQuery q(db);
                QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM steps WHERE career_id = %1"
                                              " AND superseded = 0")
                                   .arg(static_cast<qint64>(last->career))));
                QVERIFY(q.next());
                kept = q.value(0).toLongLong();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("look"));
            QVERIFY2(
                kept == last->steps || kept == last->steps + 1,
                qPrintable(
                    where
                    + QStringLiteral(": %1 steps kept, %2 reported").arg(kept).arg(last->steps)));
            const history::ResumeCheck check = store.checkResume(last->career);
            if (kept == last->steps + 1 && check.bar == history::ResumeCheck::Bar::EndedByRules)
                continue;  // the step it did not report ended the career
            QVERIFY2(check.resumable(), qPrintable(where + QStringLiteral(": ") + check.why));

            next.game.show<MenuScreen>();
            // Killed at a bookie's call in a match it had not reported: the
            // call is put again, and refused.
            next.dialogs.answers = {Answer::Cancel};
            next.game.resumeCareer(last->career);
            const bool bookieAgain = next.dialogs.titles() == QStringList{"A Bookie Seeks You..."};
            QVERIFY2(next.dialogs.boxes.empty() || (bookieAgain && kept == last->steps + 1),
                     qPrintable(where + QStringLiteral(": ")
                                + next.dialogs.titles().join(QStringLiteral(", "))));
            QVERIFY(next.shown<StatisticsScreen>());
            const CareerInPlay* career = next.game.career();
            QVERIFY(career);
            const std::string bytes = writeSavedGame({career->record(), career->home()});
            const QByteArray resumed(bytes.data(), static_cast<qsizetype>(bytes.size()));
            if (kept == last->steps) {
                QVERIFY2(resumed == last->savedGame, qPrintable(where));
                ++resumedAtReported;
            } else {
                // Committed whole before the child could say so: a step on.
                QVERIFY2(resumed != last->savedGame, qPrintable(where));
                ++resumedAtNext;
            }
            // Left again for the next round's child to leave alone.
            next.game.exitGame();
        }
        qInfo("seed %u: %d rounds resumed at the step reported, %d a step on", seed,
              resumedAtReported, resumedAtNext);
        QVERIFY(resumedAtReported > 0);
    }
};

QTEST_MAIN(KilledResumeTest)
#include "killed_resume_test.moc"

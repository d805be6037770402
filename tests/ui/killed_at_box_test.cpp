// SPDX-License-Identifier: GPL-3.0-or-later
// A game killed while a match's boxes are up: the match was kept as soon as
// it was drawn, so the next run finds it played, with its score, catches,
// promotion and any ending it led to. The history is no way to draw the
// match again. Only an answer the player never gave, the bookie's offer, is
// put again when the career is resumed. Each boxed match is played to its
// end once in this process, and killed in a child process at each of its
// boxes.
#include <QProcess>
#include <QtTest>

#include "children.h"
#include "support/boxed_matches.h"
#include "support/game_in_folder.h"
#include "support/screen_test.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;

namespace {

// What the history says a career came to, beside the times it was played at.
struct Outcome {
    history::CareerSummary summary;
    std::vector<history::MatchEntry> matches;
    std::optional<std::string> inPlay;  // the saved game of the career still in play
};

Outcome outcomeOf(GameFixture& f)
{
    history::HistoryStore& store = f.game.history().store();
    const std::vector<history::CareerSummary> careers = store.hallOfFame();
    Outcome out;
    if (careers.size() != 1)
        return out;
    out.summary = careers[0];
    out.matches = store.matches(out.summary.id);
    if (const CareerInPlay* career = f.game.career())
        out.inPlay = writeSavedGame({career->record(), career->home()});
    return out;
}

// Compares all but the ids and times.
QString differences(const Outcome& got, const Outcome& want)
{
    QStringList out;
    const history::CareerSummary& a = got.summary;
    const history::CareerSummary& b = want.summary;
    if (a.ending != b.ending)
        out << QStringLiteral("ending %1, not %2").arg(int(a.ending)).arg(int(b.ending));
    if (a.level != b.level || a.highestLevel != b.highestLevel)
        out << QStringLiteral("level %1 (highest %2), not %3 (%4)")
                   .arg(a.level)
                   .arg(a.highestLevel)
                   .arg(b.level)
                   .arg(b.highestLevel);
    if (a.matches != b.matches || a.runs != b.runs || a.catches != b.catches
        || a.highScore != b.highScore)
        out << QStringLiteral("%1 matches, %2 runs, %3 catches, high score %4; not %5, %6, %7, %8")
                   .arg(a.matches)
                   .arg(a.runs)
                   .arg(a.catches)
                   .arg(a.highScore)
                   .arg(b.matches)
                   .arg(b.runs)
                   .arg(b.catches)
                   .arg(b.highScore);
    if (a.skill != b.skill || a.rating != b.rating || a.balance != b.balance)
        out << QStringLiteral("skill, rating, balance %1 %2 %3; not %4 %5 %6")
                   .arg(toQString(a.skill), toQString(a.rating), toQString(a.balance),
                        toQString(b.skill), toQString(b.rating), toQString(b.balance));
    if (got.matches.size() != want.matches.size()) {
        out << QStringLiteral("%1 match rows, not %2")
                   .arg(got.matches.size())
                   .arg(want.matches.size());
    } else {
        for (std::size_t i = 0; i < got.matches.size(); ++i) {
            history::MatchEntry m = got.matches[i];
            m.playedAt = want.matches[i].playedAt;
            if (!(m == want.matches[i]))
                out << QStringLiteral("match %1 kept otherwise (score %2, not %3)")
                           .arg(i)
                           .arg(m.score)
                           .arg(want.matches[i].score);
        }
    }
    if (got.inPlay != want.inPlay)
        out << QStringLiteral("the career in play differs");
    return out.join(QStringLiteral("; "));
}

}  // namespace

class KilledAtBoxTest : public ScreenTest {
    Q_OBJECT

private slots:
    void aMatchKilledAtAnyOfItsBoxesComesBackPlayed()
    {
        int rounds = 0;
        for (std::size_t index = 0; index < boxedMatches().size(); ++index) {
            const BoxedMatch& match = boxedMatches()[index];
            // The match played to its end, boxes answered.
            GameInFolder whole;
            whole.game.history().open();
            QVERIFY2(loadBoxedMatch(whole, match, whole.folder.path()), match.name);
            playBoxedMatch(whole, match);
            QCOMPARE(whole.dialogs.titles(), titlesOf(match));
            const Outcome played = outcomeOf(whole);
            const std::optional<history::Ending> ending = history::endingOf(match.end);
            QCOMPARE(played.summary.ending, ending.value_or(history::Ending::InProgress));
            QCOMPARE(played.matches.size(), std::size_t{1});

            for (int box = 0; box < static_cast<int>(match.titles.size()); ++box, ++rounds) {
                const QString where =
                    QStringLiteral("%1, killed at box %2").arg(QLatin1String(match.name)).arg(box);
                QTemporaryDir folder;
                QProcess child;
                child.start(QStringLiteral(SCREEN_CHILDREN),
                            {QString::fromLatin1(kBoxedMatchRole), folder.path(),
                             QString::number(index), QString::number(box)});
                QVERIFY2(child.waitForStarted(30000), qPrintable(where));
                while (!child.canReadLine())
                    QVERIFY2(child.waitForReadyRead(30000),
                             qPrintable(where + QStringLiteral(": ")
                                        + QString::fromUtf8(child.readAllStandardError())));
                const QByteArray said = child.readLine().trimmed();
                QCOMPARE(QString::fromUtf8(said), QStringLiteral("box ") + titlesOf(match)[box]);
                child.kill();
                QVERIFY2(child.waitForFinished(30000) && child.exitStatus() == QProcess::CrashExit,
                         qPrintable(where));

                // The next run of the game.
                GameInFolder next(folder.filePath(QStringLiteral("careers.sqlite")));
                next.game.history().open();
                history::HistoryStore& store = next.game.history().store();
                QVERIFY2(store.keeping(), qPrintable(store.problem()));
                const std::vector<history::CareerSummary> careers = store.hallOfFame();
                QCOMPARE(careers.size(), std::size_t{1});
                const history::CareerId id = careers[0].id;
                const bool answered = match.bookieBox < 0 || box > match.bookieBox;
                if (ending && answered) {
                    // Ended by the match: nothing to resume, nothing to draw again.
                    QCOMPARE(store.checkResume(id).bar, history::ResumeCheck::Bar::EndedByRules);
                } else {
                    next.game.show<MenuScreen>();
                    // The verdict on money taken is drawn when the answer is given.
                    next.draws.script.assign(match.verdict.begin(), match.verdict.end());
                    next.dialogs.answers.assign(match.answers.begin(), match.answers.end());
                    next.game.resumeCareer(id);
                    const QStringList asked = next.dialogs.titles();
                    if (box == match.bookieBox)
                        QCOMPARE(asked, titlesOf(match).mid(box));
                    else
                        QVERIFY2(asked.isEmpty(),
                                 qPrintable(where + QStringLiteral(": ")
                                            + asked.join(QStringLiteral(", "))));
                    QVERIFY2(next.draws.script.empty(), qPrintable(where));
                }
                const QString differs = differences(outcomeOf(next), played);
                QVERIFY2(differs.isEmpty(), qPrintable(where + QStringLiteral(": ") + differs));
            }
        }
        QCOMPARE(rounds, 15);
    }
};

QTEST_MAIN(KilledAtBoxTest)
#include "killed_at_box_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// "Play &Next Match" through the real screens: the statistics, the match
// report, the boxes over them and every way a career can end.
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "match/career_messages.h"
#include "support/screen_test.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;

namespace {

// The boxes' titles, prompts and the screens left when a press ends a career.
struct Ending {
    // Row name, also used by everyEndingReturnsToTheMenu_data as the QTest row tag.
    const char* name;
    // Runs on the new career's record before the press; "found guilty" passes an empty lambda, so
    // that row plays from the defaults.
    void (*prepare)(CareerRecord&);
    // Copied into f->draws.script, so the press takes these values in this order.
    std::vector<float> draws;
    // Copied into f->dialogs.answers for the boxes that ask; an empty list scripts no answer.
    std::vector<Answer> answers;
    // Titles of all boxes shown during the press, compared as a whole and in order.
    QStringList titles;
    // Only the last box's prompt is compared; earlier boxes are checked by title alone.
    QString lastPrompt;
    bool reportCreated;  // the report exists (hidden) after the ending
    // Whether a BatStoreScreen object exists afterwards; in no row may it be shown.
    bool batStoreCreated;
};

// A function-local static built on first call, so the _data function and the test body index the
// same rows.
const std::vector<Ending>& endings()
{
    static const std::vector<Ending> table = {
        {"retirement",
         [](CareerRecord& r) {
             r.level = 4;
             r.caption = "Level : Country";
             r.matches.set(200);
             r.totalRuns.set(8000);
         },
         // The thousand-run news is written before the retirement.
         {0.5f, kQuietDraw},
         {},
         {"You Retire"},
         "And then the time came, when you had to reitre",
         true,
         false},
        {"no money for a bat",
         [](CareerRecord& r) { r.batPercentage = "5"; },
         {kQuietDraw},
         {},
         {"Buy a new bat", "Game Over"},
         "You Don't Have Enough Money To Buy A Bat. You Cannot Continue Your Career.",
         true,
         true},
        {"skill exhausted",
         [](CareerRecord& r) { r.skill = "1"; },
         {kQuietDraw, kQuietDraw},
         {},
         {"You Lose"},
         "You Don't Have Enough Skills To Play Cricket",
         true,
         false},
        {"fired",
         [](CareerRecord& r) { r.matches.set(30); },
         {kQuietDraw, kQuietDraw},
         {},
         {"You Lose"},
         "You Have Been Given Many Opportunities. You Are Fired",
         true,
         false},
        {"found guilty",
         [](CareerRecord&) {},
         {kQuietDraw, kQuietDraw, 0.42f, 0.7f},
         {Answer::Ok},
         {"A Bookie Seeks You...", "You Are Found Guilty"},
         " In An Inquiry You Were Found Guilty Of Match Fixing. You Are Sacked With You Medals "
         "Stripped Off.",
         true,
         false},
    };
    return table;
}

}  // namespace

// Builds on ScreenTest, whose fixture f gives the game, the scripted draws, the recorded boxes and
// the program-end count used below.
class MatchTest : public ScreenTest {
    Q_OBJECT

    StatisticsScreen& career(void (*prepare)(CareerRecord&) = nullptr)
    {
        // The statistics screen is built before prepare runs, so any prepared value reaches the
        // screen only through change.
        StatisticsScreen& statistics = f->newCareer();
        // With no prepare the career keeps its defaults; navigation_test shows skill 30 at the
        // club level.
        if (prepare)
            f->game.career()->change(prepare);
        return statistics;
    }

private slots:
    // With skill 100 and a score of 120, one press updates all sixteen fields, hides the
    // statistics, shows the report and raises exactly one box.
    void matchUpdatesEveryFieldAndShowsTheReport()
    {
        // drawForScore's second argument follows the career's skill at each press in this file:
        // 100 here, the default 30 elsewhere, 35 after a reward.
        StatisticsScreen& statistics = career([](CareerRecord& r) { r.skill = "100"; });
        const QString club = statistics_design::teamBox.in(statistics)->text();
        f->draws.script = {drawForScore(120, 100, 95), 0.65f, kQuietDraw};

        press(statistics_design::playNextMatch.in(statistics));

        // By the field order named in promotionBoxesComeOverClearedStatistics, 4 is matches, 6 the
        // total, 2 the average and 13 to 15 the high score, fifties and hundreds; a lone 120 makes
        // average equal total and counts as a fifty and a hundred.
        QCOMPARE(shownFields(statistics),
                 (QStringList{"Ann", "120", club, "1", "120", "120", "105", "1500", "1500", "2",
                              "2", "7", "120", "1", "1", "95"}));
        // Hidden, not closed: the same object is shown again when the report is left, as the next
        // test checks.
        QVERIFY(!statistics.isVisible());
        QVERIFY(f->shown<MatchReportScreen>());
        const MatchReportScreen& report = *f->game.find<MatchReportScreen>();
        QCOMPARE(match_report_design::scoreBox.in(report)->text(), QStringLiteral("120"));
        QCOMPARE(match_report_design::catchesBox.in(report)->text(), QStringLiteral("2"));
        // The reward news here contrasts with the second press of the next test, where 20 at skill
        // 35 brings none.
        QCOMPARE(match_report_design::messageLabel.in(report)->text(), toQString(kSkillRewardNews));
        // Focus must land on the button that leads back to the statistics.
        QCOMPARE(report.focusWidget(), match_report_design::backToStatistics.in(report));

        // Exactly one box: the new high score, an information box with OK only, under the game's
        // title.
        QCOMPARE(f->dialogs.boxes.size(), std::size_t{1});
        const ShownBox& box = f->dialogs.boxes.front();
        // The two spaces before 120 are part of the expected prompt, so the number is compared
        // exactly as the game formats it.
        QCOMPARE(box.prompt,
                 QStringLiteral("You have made a new High Score!!!Your new High Score is  120."));
        QCOMPARE(box.title, QStringLiteral("Battenley"));
        QCOMPARE(box.icon, Icon::Information);
        QCOMPARE(box.buttons, Buttons::Ok);
    }

    // OK, or the report's close box, brings the statistics back; the next
    // report starts empty.
    void reportOkShowsTheStatisticsAgain_data()
    {
        // Both ways of leaving the report must end in the same state.
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("OK") << false;
        QTest::newRow("close box") << true;
    }

    void reportOkShowsTheStatisticsAgain()
    {
        QFETCH(bool, closeBox);
        StatisticsScreen& statistics = career();
        // 30 is the new career's default skill.
        f->draws.script = {drawForScore(28, 30, 95), kQuietDraw, kQuietDraw};
        press(statistics_design::playNextMatch.in(statistics));
        MatchReportScreen* report = f->game.find<MatchReportScreen>();
        QCOMPARE(match_report_design::messageLabel.in(*report)->text(),
                 toQString(kSkillRewardNews));

        if (closeBox)
            report->close();
        else
            press(match_report_design::backToStatistics.in(*report));
        // find returning null means the report was closed, not hidden, which is why the next
        // report's message starts empty.
        QVERIFY(!f->game.find<MatchReportScreen>());
        QVERIFY(statistics.isVisible());

        // Skill 35 now: a score of 20 brings no news.
        f->draws.script = {drawForScore(20, 35, 90), kQuietDraw, kQuietDraw};
        press(statistics_design::playNextMatch.in(statistics));
        const MatchReportScreen& next = *f->game.find<MatchReportScreen>();
        // An empty message proves the earlier news did not carry over into the rebuilt report.
        QCOMPARE(match_report_design::messageLabel.in(next)->text(), QString());
        QCOMPARE(match_report_design::scoreBox.in(next)->text(), QStringLiteral("20"));
        // A count of 2 shows both presses counted on the same career.
        QCOMPARE(statistics_design::matchesBox.in(statistics)->text(), QStringLiteral("2"));
    }

    // A window hidden by a match comes back where the player put it.
    void statisticsStayWhereThePlayerPutThem()
    {
        StatisticsScreen& statistics = career();
        // Moved by an arbitrary offset, so a position reset to any default would differ from
        // placed.
        const QPoint placed = statistics.pos() + QPoint(-37, 23);
        statistics.move(placed);
        f->draws.script = {drawForScore(28, 30, 95), kQuietDraw, kQuietDraw};
        press(statistics_design::playNextMatch.in(statistics));
        QVERIFY(!statistics.isVisible());
        press(match_report_design::backToStatistics.in(*f->game.find<MatchReportScreen>()));
        QVERIFY(statistics.isVisible());
        // Hiding for the match and showing again keeps the moved position.
        QCOMPARE(statistics.pos(), placed);

        // A screen built afresh comes back there too.
        press(statistics_design::exitToMenu.in(statistics));
        // The closed screen is gone, yet the statistics of a new career open at placed too, so the
        // position outlives the window.
        QCOMPARE(f->newCareer().pos(), placed);
    }

    // A club career due for promotion; the boxes open during the press, so the onBox callback is
    // the only moment the statistics can be seen between them.
    void promotionBoxesComeOverClearedStatistics()
    {
        StatisticsScreen& statistics = career([](CareerRecord& r) {
            r.matches.set(11);
            r.totalRuns.set(300);
            r.rating = "20";
            r.highScore = "60";
            r.fifties.set(1);
        });
        f->draws.script = {drawForScore(20, 30, 95), kQuietDraw, 0.7f, kQuietDraw};
        QStringList atFirstBox;
        QString captionAtFirstBox;
        // Called for every box as it opens; the isEmpty check keeps only the snapshot taken at the
        // first.
        f->dialogs.onBox = [&](const ShownBox&) {
            if (atFirstBox.isEmpty()) {
                atFirstBox = shownFields(statistics);
                captionAtFirstBox = statistics.windowTitle();
            }
        };

        press(statistics_design::playNextMatch.in(statistics));

        // Three boxes: the selection, the signing and a third under the game's title whose prompt
        // is not checked.
        QCOMPARE(f->dialogs.titles(),
                 (QStringList{"You Have Been Selected", "Battenley", "Battenley"}));
        QCOMPARE(f->dialogs.boxes[0].prompt,
                 QStringLiteral(" You Have Been Selected In The City Team. Your Statistics Will Be "
                                "Reset. Your Salary is now Rs.2000"));
        // The signing names Ann's team, and teamBox shows that same Leeds once the press ends.
        QCOMPARE(f->dialogs.boxes[1].prompt, QStringLiteral("Leeds Team Signs Ann"));
        // Matches, total score, average, catches, rating, HS, 50's, 100's.
        for (int field : {4, 6, 2, 11, 12, 13, 14, 15})
            QCOMPARE(atFirstBox[field - 1], QStringLiteral("0"));
        // At the first box the caption still reads Club, so the fields are cleared before the new
        // level reaches the title.
        QCOMPARE(captionAtFirstBox, QStringLiteral("Level : Club"));

        // The expected caption keeps its trailing space; it is compared exactly.
        QCOMPARE(statistics.windowTitle(), QStringLiteral("Level : City "));
        QCOMPARE(statistics_design::teamBox.in(statistics)->text(), QStringLiteral("Leeds"));
        QCOMPARE(statistics_design::salaryBox.in(statistics)->text(), QStringLiteral("2000"));
        // Skill reads 25 after the promotion, against the default 30 before the press.
        QCOMPARE(statistics_design::skillBox.in(statistics)->text(), QStringLiteral("25"));
        QCOMPARE(statistics_design::matchesBox.in(statistics)->text(), QStringLiteral("0"));
        // The promoting match's score is the new level's first high score.
        QCOMPARE(statistics_design::highScoreBox.in(statistics)->text(), QStringLiteral("20"));
        // Despite the level change the report is still shown.
        QVERIFY(f->shown<MatchReportScreen>());
    }

    // Tags come from each Ending's name; the int column selects the row from endings().
    void everyEndingReturnsToTheMenu_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < endings().size(); ++i)
            QTest::newRow(endings()[i].name) << static_cast<int>(i);
    }

    void everyEndingReturnsToTheMenu()
    {
        QFETCH(int, index);
        const Ending& ending = endings()[static_cast<std::size_t>(index)];
        StatisticsScreen& statistics = career(ending.prepare);
        // assign copies the row into the fixture's containers and leaves endings() untouched for
        // later rows.
        f->draws.script.assign(ending.draws.begin(), ending.draws.end());
        f->dialogs.answers.assign(ending.answers.begin(), ending.answers.end());

        press(statistics_design::playNextMatch.in(statistics));

        QCOMPARE(f->dialogs.titles(), ending.titles);
        QCOMPARE(f->dialogs.boxes.back().prompt, ending.lastPrompt);
        // The statistics screen is closed, not merely hidden.
        QVERIFY(!f->game.find<StatisticsScreen>());
        QVERIFY(f->shown<MenuScreen>());
        // Every row sets reportCreated, so the report stays alive but hidden; only the bat row
        // leaves a store behind, and neither screen is shown.
        QCOMPARE(f->game.find<MatchReportScreen>() != nullptr, ending.reportCreated);
        QVERIFY(!f->shown<MatchReportScreen>());
        QCOMPARE(f->game.find<BatStoreScreen>() != nullptr, ending.batStoreCreated);
        QVERIFY(!f->shown<BatStoreScreen>());
        // An ending returns to the menu; unlike Exit Game in navigation_test, it never ends the
        // program.
        QCOMPARE(f->programEnds, 0);

        // The next career starts from a new record.
        StatisticsScreen& next = f->newCareer();
        // A blank matches box, skill 30 and the club caption show the new career ignores the ended
        // record and whatever prepare wrote to it.
        QCOMPARE(statistics_design::matchesBox.in(next)->text(), QString());
        QCOMPARE(statistics_design::skillBox.in(next)->text(), QStringLiteral("30"));
        QCOMPARE(next.windowTitle(), QStringLiteral("Level : Club"));
    }

    // A bookie box asking OK or Cancel, answered with Cancel: the career goes on untouched.
    void bookieTurnedAwayChangesNothing()
    {
        StatisticsScreen& statistics = career();
        f->draws.script = {drawForScore(20, 30, 95), kQuietDraw, 0.42f};
        f->dialogs.answers = {Answer::Ok, Answer::Cancel};  // the high score, then the bookie
        press(statistics_design::playNextMatch.in(statistics));
        QCOMPARE(f->dialogs.boxes.back().title, QStringLiteral("A Bookie Seeks You..."));
        QCOMPARE(f->dialogs.boxes.back().buttons, Buttons::OkCancel);
        // The balance is the money figure checked; the statistics stay alive and the report shown.
        QCOMPARE(statistics_design::balanceBox.in(statistics)->text(), QStringLiteral("1500"));
        QVERIFY(f->shown<MatchReportScreen>());
        QVERIFY(f->game.find<StatisticsScreen>());
    }

    // With 4000 in hand the worn-out bat opens the store and the career goes
    // on: report and store are both up, and OK on the report leaves the store.
    void wornOutBatWithMoneyLeavesTheStoreOpen()
    {
        StatisticsScreen& statistics = career([](CareerRecord& r) {
            r.batPercentage = "5";
            r.balance = "2500";
        });
        f->draws.script = {kQuietDraw, kQuietDraw};
        press(statistics_design::playNextMatch.in(statistics));
        QCOMPARE(f->dialogs.titles(), QStringList{"Buy a new bat"});
        QCOMPARE(f->dialogs.boxes[0].prompt,
                 QStringLiteral(" Your Bat Has Become Unplayable. You will have to buy a new bat"));
        QVERIFY(f->shown<BatStoreScreen>());
        QVERIFY(bat_store_design::buy.in(*f->game.find<BatStoreScreen>())->isEnabled());
        QVERIFY(f->shown<MatchReportScreen>());

        // Leaving the report brings back the statistics but does not close the store: each screen
        // is shown and hidden on its own.
        press(match_report_design::backToStatistics.in(*f->game.find<MatchReportScreen>()));
        QVERIFY(statistics.isVisible());
        QVERIFY(f->shown<BatStoreScreen>());
        press(bat_store_design::buy.in(*f->game.find<BatStoreScreen>()));
        QCOMPARE(statistics_design::batPercentageBox.in(statistics)->text(), QStringLiteral("100"));
        // Buying restores the bat to 100 and spends the whole balance, leaving 0.
        QCOMPARE(statistics_design::balanceBox.in(statistics)->text(), QStringLiteral("0"));
    }

    // Only a damaged file can bring such a value; the press changes nothing.
    void careerTheRulesCannotUseIsReportedAndKept()
    {
        // A skill that is not a number.
        StatisticsScreen& statistics = career([](CareerRecord& r) { r.skill = "thirty"; });
        const QStringList before = shownFields(statistics);
        press(statistics_design::playNextMatch.in(statistics));
        // A single Error box whose prompt must be non-empty; its wording is not fixed.
        QCOMPARE(f->dialogs.titles(), QStringList{"Error"});
        QVERIFY(!f->dialogs.boxes[0].prompt.isEmpty());
        // Fields compared with the snapshot taken before the press: nothing changed, and no report
        // was ever built.
        QCOMPARE(shownFields(statistics), before);
        QVERIFY(statistics.isVisible());
        QVERIFY(!f->game.find<MatchReportScreen>());
    }
};

// QTEST_MAIN creates the application object the widgets need; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(MatchTest)
#include "match_test.moc"

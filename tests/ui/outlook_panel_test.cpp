// SPDX-License-Identifier: GPL-3.0-or-later
// "Your Outlook" in the Career Book, through the real screens: its figures
// against the outlook worked out directly for the same record and seed,
// presses that never wait for it, a newer record that wins over an older
// one, a window closed or a game ended while an estimate runs, and the
// careers the outlook is not for.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include "outlook/coach.h"
#include "outlook/outlook_runner.h"
#include "outlook/plays_and_waits_player.h"
#include "support/screen_test.h"
#include "support/scripted_career.h"
#include "ui/career_book/career_book_window.h"
#include "ui/career_book/outlook_panel.h"
#include "ui/shared/game_settings.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;
using history::CareerId;

namespace {

// So many careers that an estimate runs far longer than any test.
constexpr std::int64_t kEndless = 5'000'000;
constexpr std::int64_t kFew = 200;

const char* const kLevels[] = {"City", "State", "International", "Captain"};
const char* const kEndings[] = {"Game over", "Skill exhausted", "Fired", "Found guilty", "Retired"};
const QString kLevelLabels[] = {QStringLiteral("City team"), QStringLiteral("State team"),
                                QStringLiteral("International team"), QStringLiteral("Captain")};
const QString kEndingLabels[] = {QStringLiteral("Game over: no money for a bat"),
                                 QStringLiteral("Skill exhausted"), QStringLiteral("Fired"),
                                 QStringLiteral("Found guilty of match fixing"),
                                 QStringLiteral("Retired as captain")};

// The outlook worked out here, on this thread, for what the game holds now.
Outlook outlookNow(GameFixture& f, std::int64_t careers)
{
    OutlookRequest request;
    request.record = f.game.career()->record();
    request.home = f.game.find<DetailsScreen>()->details();
    request.careers = careers;
    request.seed = outlookSeed(request.record);
    return simulateOutlook(request, PlaysAndWaitsPlayer{});
}

QProgressBar* bar(const OutlookPanel& panel, const QString& name)
{
    return panel.findChild<QProgressBar*>(name);
}

QProgressBar* bar(const OutlookPanel& panel, const char* name)
{
    return bar(panel, QLatin1String(name));
}

bool labelWithText(const OutlookPanel& panel, const QString& text)
{
    for (const QLabel* label : panel.findChildren<QLabel*>())
        if (label->text() == text && label->isVisible())
            return true;
    return false;
}

// What a screen reader is told the widget is called.
QString accessibleName(const QWidget* widget)
{
    QAccessibleInterface* face =
        QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
    return face ? face->text(QAccessible::Name) : QString();
}

QLabel* label(const OutlookPanel& panel, const char* name)
{
    return panel.findChild<QLabel*>(QLatin1String(name));
}

}  // namespace

class OutlookPanelTest : public ScreenTest {
    Q_OBJECT

    // The book, turned to its outlook page.
    CareerBookWindow& openBook()
    {
        press(statistics_design::openCareerBook.in(statistics()));
        CareerBookWindow& book = *f->game.careerBook();
        book.findChild<QTabWidget*>()->setCurrentWidget(&book.outlook());
        return book;
    }

    StatisticsScreen& statistics() { return *f->game.find<StatisticsScreen>(); }
    QString matchesShown() { return statistics_design::matchesBox.in(statistics())->text(); }

private slots:
    void figuresAfterAMatchAreTheOutlookOfItsRecord()
    {
        f->game.setOutlookCareers(kFew);
        f->newCareer();
        CareerBookWindow& book = openBook();
        OutlookPanel& panel = book.outlook();
        QCOMPARE(panel.accessibleName(), QStringLiteral("Your Outlook"));
        QVERIFY(panel.isVisible());

        // Worked out as soon as the page opens, for the record as it stands.
        QTRY_VERIFY(!panel.busy() && panel.shown());
        QCOMPARE(*panel.shown(), outlookNow(*f, kFew));
        const Outlook before = *panel.shown();

        QSignalSpy shown(&panel, &OutlookPanel::outlookShown);
        QSignalSpy advised(&panel, &OutlookPanel::adviceShown);
        playScore(*f, 20);
        QCOMPARE(matchesShown(), QStringLiteral("1"));
        QTRY_COMPARE(advised.size(), 1);
        QCOMPARE(shown.size(), 1);
        QVERIFY(!panel.busy());
        const Outlook expected = outlookNow(*f, kFew);
        QCOMPARE(*panel.shown(), expected);
        QCOMPARE(panel.shownRequest()->record, f->game.career()->record());
        QVERIFY(!panel.shownRequest()->thousandRunBonusGiven);
        QVERIFY(expected != before);  // a new seed and a new record
        QCOMPARE(expected.careers, kFew);

        // Every way's figures and the advice are the simulator's own.
        const OutlookRequest request = *panel.shownRequest();
        const Comparison comparison = compareWays(request, kComparedPolicies);
        QCOMPARE(*panel.shownComparison(), comparison);
        QCOMPARE(comparison.ways.front().outlook, expected);
        const CoachAdvice advice = coach(coachRequestFor(request, panel.goal()));
        QCOMPARE(*panel.shownAdvice(), advice);

        // Every bar shows its share, and says it to a screen reader.
        for (std::size_t way = 0; way < kComparedPolicies.size(); ++way) {
            const Outlook& outlook = comparison.ways[way].outlook;
            const QString wayName = QString::fromUtf8(
                kComparedPolicies[way].name.data(), qsizetype(kComparedPolicies[way].name.size()));
            for (std::size_t i = 0; i < std::size(kLevels); ++i) {
                const QProgressBar* shown = bar(panel, career_book::shareBarName(kLevels[i], way));
                QVERIFY(shown && shown->isVisible());
                const QString percent = career_book::percentText(outlook.reached[i].estimate);
                QCOMPARE(shown->format(), percent);
                QCOMPARE(
                    accessibleName(shown),
                    QStringLiteral("Reaches %1, %2: %3").arg(kLevelLabels[i], wayName, percent));
                const QString tip = shown->toolTip();
                QVERIFY2(
                    tip.startsWith(QStringLiteral("In %1 of 200 careers simulated ").arg(percent))
                        && tip.endsWith(QStringLiteral(")."))
                        && tip.contains(QStringLiteral("(95% interval: ")),
                    qPrintable(tip));
                QCOMPARE(shown->accessibleDescription(), tip);
            }
            for (std::size_t i = 0; i < std::size(kEndings); ++i) {
                const QProgressBar* shown = bar(panel, career_book::shareBarName(kEndings[i], way));
                QVERIFY(shown && shown->isVisible());
                const QString percent = career_book::percentText(outlook.endings[i].estimate);
                QCOMPARE(shown->format(), percent);
                QCOMPARE(accessibleName(shown),
                         QStringLiteral("Ends %1, %2: %3").arg(kEndingLabels[i], wayName, percent));
                QVERIFY(shown->toolTip().contains(
                    QStringLiteral("ends the career with \u201c%1\u201d").arg(kEndingLabels[i])));
            }
        }
        // The endings are named in full, as the command-line tool names them.
        QVERIFY(labelWithText(panel, QStringLiteral("Game over: no money for a bat")));
        QVERIFY(labelWithText(panel, QStringLiteral("Retired as captain")));
        std::int64_t ended = 0;
        for (std::size_t i = 0; i < std::size(kEndings); ++i)
            ended += expected.endings[i].count;
        QVERIFY(ended > 0);
        const auto& stillPlaying =
            expected.endings[static_cast<std::size_t>(OutlookEnding::StillPlaying)];
        QCOMPARE(bar(panel, "Still playing")->isVisible(), stillPlaying.count > 0);
        QCOMPARE(label(panel, career_book::kOutlookCount)->text(),
                 QStringLiteral("200 careers simulated for each way"));
        const QString policy = QStringLiteral("Played by a simulated player who ")
            + QString::fromStdString(std::string(PlaysAndWaitsPlayer{}.description()));
        QCOMPARE(label(panel, career_book::kOutlookPolicy)->text(), policy);
        QCOMPARE(accessibleName(label(panel, career_book::kOutlookPolicy)), policy);
        QCOMPARE(
            label(panel, career_book::kOutlookWays)->text(),
            QStringLiteral("Practises: as Plays & waits, but before every "
                           "match takes the practice with the most skill for its price "
                           "whenever the balance keeps Rs. 4000 after paying.\n"
                           "Early bat: as Plays & waits, but buys a new bat "
                           "whenever the old one is at 50 % or less and the balance allows.\n"
                           "Bookie: as Plays & waits, but takes the bookie's "
                           "money, which is match fixing: each acceptance has a 40\u00a0% chance "
                           "of being found guilty, which ends the career."));
        // The way that takes the money is headed as match fixing; the others
        // by their names alone.
        QVERIFY(labelWithText(panel, QStringLiteral("Bookie (match fixing)")));
        QVERIFY(labelWithText(panel, QStringLiteral("Plays & waits")));
        QCOMPARE(accessibleName(label(panel, career_book::kOutlookWays)),
                 label(panel, career_book::kOutlookWays)->text());
        QVERIFY(!label(panel, career_book::kOutlookBusy)->isVisible());

        // The advice, in words a screen reader reads out too.
        const QLabel* adviceLabel = label(panel, career_book::kCoachAdvice);
        const QLabel* odds = label(panel, career_book::kCoachOdds);
        QVERIFY(adviceLabel->isVisible() && odds->isVisible());
        if (advice.beatsPlaysAndWaits)
            QCOMPARE(adviceLabel->text(),
                     QStringLiteral("Best way found: ")
                         + QString::fromStdString(policySentence(advice.best)));
        else
            QVERIFY(adviceLabel->text().startsWith(QStringLiteral("No way found beats")));
        QCOMPARE(accessibleName(adviceLabel), adviceLabel->text());
        QVERIFY(odds->text().startsWith(QStringLiteral("Reach the international team: ")));
        QVERIFY(
            odds->text().contains(career_book::percentText(advice.playsAndWaitsFigure.estimate)));
        QVERIFY(odds->text().contains(career_book::percentText(advice.bestFigure.estimate)));
        QCOMPARE(accessibleName(odds), odds->text());

        // The same record again brings the same figures, with no new estimate.
        book.refresh();
        QVERIFY(!panel.busy());
        QCOMPARE(*panel.shown(), expected);
    }

    void levelsHeldShowAsReachedAndANewGoalBringsNewAdvice()
    {
        // A panel of its own, for a state player with money in the bank.
        OutlookPanel panel;
        panel.setCareers(kFew);
        panel.resize(700, 900);
        panel.show();
        OutlookRequest request;
        CareerRecord& r = request.record;
        r.playerName = "Ann";
        r.teamName = "Maharashtra";
        r.matches.set(12);
        r.totalRuns.set(520);
        r.average = "43.33";
        r.skill = "48";
        r.salary = "4000";
        r.balance = "90000";
        r.rating = "20";
        r.batPercentage = "40";
        r.level = 2;
        r.caption = std::string(kCaptionState);
        request.home = {"Ann", "Pune", "Maharashtra", "India"};
        QSignalSpy advised(&panel, &OutlookPanel::adviceShown);
        panel.estimate(request);
        QTRY_COMPARE(advised.size(), 1);

        for (std::size_t way = 0; way < kComparedPolicies.size(); ++way) {
            for (const char* held : {"City", "State"}) {
                const QProgressBar* shown = bar(panel, career_book::shareBarName(held, way));
                QCOMPARE(shown->format(), QStringLiteral("Reached"));
                QVERIFY(accessibleName(shown).endsWith(QStringLiteral(": already reached")));
                QVERIFY(shown->toolTip().startsWith(
                    QStringLiteral("The career has already reached the ")));
            }
            QVERIFY(bar(panel, career_book::shareBarName("International", way))
                        ->format()
                        .endsWith(u'%'));
        }

        // Another goal: a new search for the same figures.
        const OutlookRequest shownFor = *panel.shownRequest();
        const Comparison comparison = *panel.shownComparison();
        auto* goal = panel.findChild<QComboBox*>(QLatin1String(career_book::kCoachGoal));
        QVERIFY(goal);
        QCOMPARE(goal->accessibleName(), QLatin1String(career_book::kCoachGoal));
        // A screen reader reads the goal chosen.
        QCOMPARE(accessibleName(goal), QStringLiteral("Reach the international team"));
        QCOMPARE(goal->count(), int(kCoachGoals));
        goal->setCurrentIndex(int(CoachGoal::MostRuns));
        emit goal->activated(int(CoachGoal::MostRuns));
        QCOMPARE(panel.goal(), CoachGoal::MostRuns);
        QVERIFY(panel.busy());
        QTRY_COMPARE(advised.size(), 2);
        QCOMPARE(*panel.shownComparison(), comparison);
        QCOMPARE(*panel.shownAdvice(), coach(coachRequestFor(shownFor, CoachGoal::MostRuns)));
        QVERIFY(label(panel, career_book::kCoachOdds)
                    ->text()
                    .startsWith(QStringLiteral("Score the most runs: ")));
        // The median first, the mean labelled beside it.
        const CoachAdvice runsAdvice = *panel.shownAdvice();
        QVERIFY(runsAdvice.playsAndWaitsFigure.medianRuns.has_value());
        QVERIFY(label(panel, career_book::kCoachOdds)
                    ->text()
                    .contains(QStringLiteral("a median of %1 runs (mean ")
                                  .arg(QLocale(QLocale::English, QLocale::UnitedKingdom)
                                           .toString(static_cast<qlonglong>(
                                               *runsAdvice.playsAndWaitsFigure.medianRuns)))));

        // A stop while the coach searches: dropped at once, nothing shown late.
        panel.setGoal(CoachGoal::Captain);
        QVERIFY(panel.busy());
        panel.cancel();
        QVERIFY(!panel.busy());
        QTRY_COMPARE(panel.workers(), 0);
        QCOMPARE(advised.size(), 2);
    }

    // The goal the player picks is the next run's; one no longer offered is
    // forgotten.
    void theGoalPickedIsKeptForTheNextRun()
    {
        const auto goalBox = [](OutlookPanel& panel) {
            return panel.findChild<QComboBox*>(QLatin1String(career_book::kCoachGoal));
        };
        {
            OutlookPanel first;
            QCOMPARE(first.goal(), CoachGoal::International);
            goalBox(first)->setCurrentIndex(int(CoachGoal::Captain));
            emit goalBox(first)->activated(int(CoachGoal::Captain));
        }
        {
            OutlookPanel next;
            QCOMPARE(next.goal(), CoachGoal::Captain);
            QCOMPARE(goalBox(next)->currentIndex(), int(CoachGoal::Captain));
            next.setGoal(CoachGoal::MostRuns);  // the game's own choice is not kept
        }
        QCOMPARE(OutlookPanel().goal(), CoachGoal::Captain);
        gameSettings().setValue(QStringLiteral("CareerBook/coachGoal"),
                                QStringLiteral("Win the toss"));
        QCOMPARE(OutlookPanel().goal(), CoachGoal::International);
    }

    void busyWhileItRunsAndThePressesNeverWait()
    {
        f->game.setOutlookCareers(kEndless);
        f->newCareer();
        CareerBookWindow& book = openBook();
        OutlookPanel& panel = book.outlook();
        QVERIFY(panel.busy());
        playScore(*f, 20);
        QCOMPARE(matchesShown(), QStringLiteral("1"));
        QVERIFY(panel.busy());
        QVERIFY(label(panel, career_book::kOutlookBusy)->isVisible());
        QVERIFY(!panel.shown());

        // A second press straight after: played while the first estimate
        // runs, which then gives way to one for the newer record.
        f->game.setOutlookCareers(kFew);
        playScore(*f, 22);
        QCOMPARE(matchesShown(), QStringLiteral("2"));
        QTRY_VERIFY(!panel.busy() && panel.shown());
        QCOMPARE(*panel.shown(), outlookNow(*f, kFew));
        QCOMPARE(panel.shownRequest()->record, f->game.career()->record());
        // The two endless estimates (at opening and after the first match)
        // were stopped and what they brought dropped.
        QTRY_COMPARE(panel.workers(), 0);
        QCOMPARE(panel.droppedResults(), 2);
        QCOMPARE(OutlookPanel::liveWorkers(), 0);
    }

    void closingTheWindowStopsTheEstimate()
    {
        f->game.setOutlookCareers(kEndless);
        f->newCareer();
        CareerBookWindow& book = openBook();
        OutlookPanel& panel = book.outlook();
        QSignalSpy shown(&panel, &OutlookPanel::outlookShown);
        playScore(*f, 20);
        QVERIFY(panel.busy());
        QVERIFY(panel.workers() >= 1);

        book.close();
        QVERIFY(!panel.busy());
        // Each worker sees the stop between two matches and ends.
        QTRY_COMPARE(panel.workers(), 0);
        QCOMPARE(OutlookPanel::liveWorkers(), 0);
        QCOMPARE(panel.droppedResults(), 2);
        QTest::qWait(50);
        QCOMPARE(shown.size(), 0);  // nothing came late
        QVERIFY(!panel.shown());

        // Play goes on with the book closed, and nothing is worked out.
        playScore(*f, 22);
        QCOMPARE(matchesShown(), QStringLiteral("2"));
        QVERIFY(!panel.busy());
        QCOMPARE(panel.workers(), 0);

        // Opened again it starts afresh; the game then ends with the
        // estimate running, and the window's end joins its worker.
        openBook();
        QVERIFY(panel.busy());
        QCOMPARE(OutlookPanel::liveWorkers(), 1);
        f.reset();
        QCOMPARE(OutlookPanel::liveWorkers(), 0);
        f = std::make_unique<GameInFolder>();
    }

    void anOutlookThatFailsSaysSoAndPlayGoesOn()
    {
        // More careers than memory can count: the worker fails at once.
        f->game.setOutlookCareers(std::int64_t{1} << 62);
        f->newCareer();
        CareerBookWindow& book = openBook();
        OutlookPanel& panel = book.outlook();
        QTRY_VERIFY(!panel.busy());
        const QLabel* message = label(panel, career_book::kOutlookMessage);
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), QStringLiteral("The outlook could not be worked out."));
        QCOMPARE(message->accessibleName(), message->text());
        QVERIFY(!panel.shown());
        QTRY_COMPARE(panel.workers(), 0);

        playScore(*f, 20);
        QCOMPARE(matchesShown(), QStringLiteral("1"));
        f->game.setOutlookCareers(kFew);
        playScore(*f, 21);
        QTRY_VERIFY(!panel.busy() && panel.shown());
        QCOMPARE(*panel.shown(), outlookNow(*f, kFew));
        QVERIFY(!message->isVisible());
    }

    void onlyTheCareerInPlayHasAnOutlook()
    {
        f->game.setOutlookCareers(kFew);
        f->newCareer(QStringLiteral("Ann"));
        playScore(*f, 20);
        playScore(*f, 22);
        press(statistics_design::exitToMenu.in(statistics()));
        f->newCareer(QStringLiteral("Bea"));
        playScore(*f, 9);
        CareerBookWindow& book = openBook();
        OutlookPanel& panel = book.outlook();
        QTRY_VERIFY(!panel.busy() && panel.shown());
        const Outlook bea = outlookNow(*f, kFew);
        QCOMPARE(*panel.shown(), bea);

        // Ann's finished career, chosen from the hall of fame.
        CareerId ann = CareerId::None;
        for (const history::CareerSummary& c : f->game.history().store().hallOfFame())
            if (c.home.name == "Ann")
                ann = c.id;
        QVERIFY(ann != CareerId::None);
        book.showCareer(ann);
        QCOMPARE(book.shownCareer(), ann);
        const QLabel* message = label(panel, career_book::kOutlookMessage);
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(),
                 QStringLiteral("The outlook is worked out for the career in play only."));
        QVERIFY(!panel.busy() && !panel.shown());
        QVERIFY(!bar(panel, "City")->isVisible());
        QVERIFY(!label(panel, career_book::kOutlookCount)->isVisible());

        // Back to Bea: her outlook again, the same figures.
        book.showCareer(CareerId::None);
        QVERIFY(panel.busy());
        QTRY_VERIFY(!panel.busy() && panel.shown());
        QCOMPARE(*panel.shown(), bea);
        QVERIFY(!message->isVisible());

        // Bea walks away: no career in play, no outlook.
        press(statistics_design::exitToMenu.in(statistics()));
        QVERIFY(message->isVisible());
        QVERIFY(!panel.busy() && !panel.shown());
    }
};

QTEST_MAIN(OutlookPanelTest)
#include "outlook_panel_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// "Your Outlook" in the Career Book, through the real screens: its figures
// against the outlook worked out directly for the same record and seed,
// presses that never wait for it, a newer record that wins over an older
// one, a window closed or a game ended while an estimate runs, and the
// careers the outlook is not for.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

#include "outlook/honest_player.h"
#include "support/screen_test.h"
#include "support/scripted_career.h"
#include "ui/career_book/career_book_window.h"
#include "ui/career_book/outlook_panel.h"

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

// The outlook worked out here, on this thread, for what the game holds now.
Outlook outlookNow(GameFixture& f, std::int64_t careers)
{
    OutlookRequest request;
    request.record = f.game.career()->record();
    request.home = f.game.find<DetailsScreen>()->details();
    request.careers = careers;
    request.seed = career_book::outlookSeed(request.record);
    return simulateOutlook(request, HonestPlayer{});
}

QProgressBar* bar(const OutlookPanel& panel, const char* name)
{
    return panel.findChild<QProgressBar*>(QLatin1String(name));
}

QLabel* label(const OutlookPanel& panel, const char* name)
{
    return panel.findChild<QLabel*>(QLatin1String(name));
}

}  // namespace

class OutlookPanelTest : public ScreenTest {
    Q_OBJECT

    CareerBookWindow& openBook()
    {
        press(statistics_design::openCareerBook.in(statistics()));
        return *f->game.careerBook();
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
        playScore(*f, 20);
        QCOMPARE(matchesShown(), QStringLiteral("1"));
        QTRY_COMPARE(shown.size(), 1);
        QVERIFY(!panel.busy());
        const Outlook expected = outlookNow(*f, kFew);
        QCOMPARE(*panel.shown(), expected);
        QCOMPARE(panel.shownRequest()->record, f->game.career()->record());
        QVERIFY(!panel.shownRequest()->thousandRunBonusGiven);
        QVERIFY(expected != before);  // a new seed and a new record
        QCOMPARE(expected.careers, kFew);

        // Every bar shows its share, and says it to a screen reader.
        for (std::size_t i = 0; i < std::size(kLevels); ++i) {
            const QProgressBar* shown = bar(panel, kLevels[i]);
            QVERIFY(shown && shown->isVisible());
            const QString percent = career_book::percentText(expected.reached[i].estimate);
            QCOMPARE(shown->format(), percent);
            QCOMPARE(shown->accessibleName(),
                     QStringLiteral("Reaches %1: %2").arg(QLatin1String(kLevels[i]), percent));
            QVERIFY(shown->accessibleDescription().contains(percent));
            QVERIFY(shown->accessibleDescription().contains(QStringLiteral("of 200 careers")));
        }
        std::int64_t ended = 0;
        for (std::size_t i = 0; i < std::size(kEndings); ++i) {
            const QProgressBar* shown = bar(panel, kEndings[i]);
            QVERIFY(shown && shown->isVisible());
            const QString percent = career_book::percentText(expected.endings[i].estimate);
            QCOMPARE(shown->format(), percent);
            QCOMPARE(shown->accessibleName(),
                     QStringLiteral("Ends %1: %2").arg(QLatin1String(kEndings[i]), percent));
            ended += expected.endings[i].count;
        }
        QVERIFY(ended > 0);
        const auto& stillPlaying =
            expected.endings[static_cast<std::size_t>(OutlookEnding::StillPlaying)];
        QCOMPARE(bar(panel, "Still playing")->isVisible(), stillPlaying.count > 0);
        QCOMPARE(label(panel, career_book::kOutlookCount)->text(),
                 QStringLiteral("200 careers simulated"));
        QCOMPARE(label(panel, career_book::kOutlookPolicy)->text(),
                 QString::fromUtf8(HonestPlayer{}.description().data(),
                                   qsizetype(HonestPlayer{}.description().size())));
        QVERIFY(!label(panel, career_book::kOutlookBusy)->isVisible());

        // The same record again brings the same figures, with no new estimate.
        book.refresh();
        QVERIFY(!panel.busy());
        QCOMPARE(*panel.shown(), expected);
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

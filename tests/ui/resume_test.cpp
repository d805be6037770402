// SPDX-License-Identifier: GPL-3.0-or-later
// Resuming a career the whole game left behind: exactly as "Save Game"
// would have written it, after "Exit To Menu", "Exit Game" and a new game,
// with a career in play or none, and from an older store.
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include "history/history_store.h"
#include "support/file_bytes.h"
#include "support/screen_test.h"
#include "support/scripted_career.h"
#include "ui/career_book/career_book_names.h"
#include "ui/career_book/career_book_window.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;
using history::CareerId;
using history::Ending;

namespace {

// A career of a few matches and a bat on the statistics screen.
void playSome(GameFixture& f)
{
    // Four matches in all (34, 8, 61, then 22), with a bat bought after the third, so a career
    // built here has four matches recorded and the next one played is its fifth.
    f.newCareer();
    for (int score : {34, 8, 61})
        playScore(f, score);
    // The purchase sits between matches, so the bytes saved afterwards also carry what the bat
    // changed on the record, not only match results.
    buyBat(f);
    playScore(f, 22);
}

// "Save Game" to `file`; its bytes.
QByteArray saveTo(GameFixture& f, const QString& file)
{
    // The save dialog takes its answer from this queue, and the box count is taken first so the
    // save can be judged by what it adds.
    f.dialogs.files = {file};
    const std::size_t before = f.dialogs.boxes.size();
    QTest::mouseClick(statistics_design::saveGame.in(*f.game.find<StatisticsScreen>()),
                      Qt::LeftButton);
    // A save counts as done only if it added exactly one box reading "Game saved". Any other
    // outcome yields the marker text, so a byte comparison against it fails and shows why.
    if (f.dialogs.boxes.size() != before + 1
        || f.dialogs.boxes.back().prompt != QStringLiteral("Game saved"))
        return QByteArray("<not saved>");
    return fileBytes(file);
}

// The career is back as it stood: screens, fields, and a save of it.
void expectResumed(GameInFolder& f, CareerId id, const QStringList& fields, const QByteArray& saved)
{
    // The career must be back on the statistics screen with the menu gone, the same id in play,
    // the same figures shown, and a fresh save byte for byte equal to the one taken before it was
    // left.
    QVERIFY(f.shown<StatisticsScreen>());
    QVERIFY(!f.shown<MenuScreen>());
    QCOMPARE(f.game.placeInPlay(), id);
    QCOMPARE(shownFields(*f.game.find<StatisticsScreen>()), fields);
    // Saving under a second name ("after.gam") and comparing bytes proves the record and details
    // came back whole, not just the fields on screen.
    QCOMPARE(saveTo(f, f.inFolder(QStringLiteral("after.gam"))), saved);
}

// Selects the career's row on "Hall Of Fame"; the book's resume button.
QPushButton* selectInHallOfFame(CareerBookWindow& book, CareerId id)
{
    // Walks every row and reads the career id stored under kCareerRole in column 0. If the table
    // is missing the loop does nothing; if no row matches, the selection is left as it was.
    auto* table = book.findChild<QTableView*>(QLatin1String(career_book::kHallOfFameTable));
    for (int r = 0; table && r < table->model()->rowCount(); ++r) {
        const QModelIndex at = table->model()->index(r, 0);
        if (CareerId{at.data(career_book::kCareerRole).toLongLong()} == id)
            table->selectionModel()->setCurrentIndex(
                at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // The resume button is returned whether or not a row was selected, so callers check its
    // enabled state themselves.
    return book.findChild<QPushButton*>(QLatin1String(career_book::kResumeCareer));
}

// Uses the first QTabWidget found in the book; the page returned is the one whose tab is current.
QWidget* currentPage(const CareerBookWindow& book)
{
    return book.findChild<QTabWidget*>()->currentWidget();
}

}  // namespace

// Each slot starts from the ScreenTest fixture `f`; store() reaches the history store behind that
// fixture's game.
class ResumeTest : public ScreenTest {
    Q_OBJECT

    history::HistoryStore& store() { return f->game.history().store(); }

private slots:
    // The menu's Continue carries on the career left last, names it, and
    // says why when there is none; a career the rules ended is not offered.
    void continueOnTheMenuCarriesOnTheCareerLeftLast()
    {
        // The menu is made anew each time it comes back.
        const auto continueButton = [this] {
            return menu_design::continueCareer.in(*f->game.find<MenuScreen>());
        };
        // With no career ever played, Continue is disabled and its tooltip gives the reason.
        f->game.show<MenuScreen>();
        QPushButton* carryOn = continueButton();
        QVERIFY(!carryOn->isEnabled());
        QVERIFY2(carryOn->toolTip().startsWith(QStringLiteral("No career to continue yet")),
                 qPrintable(carryOn->toolTip()));

        // After Ann plays one match and exits to the menu, Continue offers her career.
        f->newCareer(QStringLiteral("Ann"));
        playScore(*f, 12);
        press(statistics_design::exitToMenu.in(*f->game.find<StatisticsScreen>()));
        carryOn = continueButton();
        QVERIFY(carryOn->isEnabled());
        QVERIFY2(carryOn->toolTip().startsWith(QStringLiteral("Continue Ann's career (")),
                 qPrintable(carryOn->toolTip()));

        // Kabir plays two matches, so the tooltip must give "2 matches". His figures and a save
        // are captured before leaving, for the exact-resume check below.
        f->newCareer(QStringLiteral("Kabir"));
        playScore(*f, 30);
        playScore(*f, 8);
        const CareerId kabir = f->game.placeInPlay();
        const QStringList fields = shownFields(*f->game.find<StatisticsScreen>());
        const QByteArray saved = saveTo(*f, f->inFolder(QStringLiteral("kabir.gam")));
        f->game.find<StatisticsScreen>()->close();  // the close box leaves as Exit To Menu does
        carryOn = continueButton();
        QVERIFY2(carryOn->toolTip().contains(QStringLiteral("Kabir's career")),
                 qPrintable(carryOn->toolTip()));
        QVERIFY2(carryOn->toolTip().contains(QStringLiteral("2 matches")),
                 qPrintable(carryOn->toolTip()));

        // No career is in play when Continue is pressed, so resuming must raise no box at all.
        const std::size_t boxes = f->dialogs.boxes.size();
        press(carryOn);
        QCOMPARE(f->dialogs.boxes.size(), boxes);
        expectResumed(*f, kabir, fields, saved);

        // Fired: ended by the rules, so the career left before it is offered.
        f->game.career()->change([](CareerRecord& r) {
            r.matches.set(30);
            r.totalRuns.set(100);
        });
        playScore(*f, 10);
        QCOMPARE(store().career(kabir)->ending, Ending::Fired);
        // Being fired ends the career and returns to the menu. Continue then skips Kabir and
        // offers Ann, the career left before him.
        QVERIFY(f->shown<MenuScreen>());
        carryOn = continueButton();
        QVERIFY(carryOn->isEnabled());
        QVERIFY2(carryOn->toolTip().startsWith(QStringLiteral("Continue Ann's career (")),
                 qPrintable(carryOn->toolTip()));
    }

    // The hall of fame opens with the career played last picked, ready to
    // resume; one that cannot be resumed says why beside the button.
    void hallOfFamePicksTheCareerPlayedLastAndSaysWhyNot()
    {
        // Ann is fired by the same 30-match, 100-run setup followed by a match of 10; Bea is then
        // played once and left through Exit To Menu.
        f->newCareer(QStringLiteral("Ann"));
        f->game.career()->change([](CareerRecord& r) {
            r.matches.set(30);
            r.totalRuns.set(100);
        });
        playScore(*f, 10);  // fired
        QVERIFY(f->shown<MenuScreen>());
        f->newCareer(QStringLiteral("Bea"));
        playScore(*f, 12);
        const CareerId bea = f->game.placeInPlay();
        press(statistics_design::exitToMenu.in(*f->game.find<StatisticsScreen>()));

        f->game.showCareerBook();
        CareerBookWindow& book = *f->game.careerBook();
        auto* table = book.findChild<QTableView*>(QLatin1String(career_book::kHallOfFameTable));
        auto* resume = book.findChild<QPushButton*>(QLatin1String(career_book::kResumeCareer));
        auto* why = book.findChild<QLabel*>(QLatin1String(career_book::kResumeWhy));
        QVERIFY(table && resume && why);
        // On opening, the table's current row is Bea's, the career played last, with no row chosen
        // by the test.
        QCOMPARE(CareerId{table->currentIndex()
                              .siblingAtColumn(0)
                              .data(career_book::kCareerRole)
                              .toLongLong()},
                 bea);
        QVERIFY(resume->isEnabled());
        // An empty reason label means the picked career can be resumed.
        QCOMPARE(why->text(), QString());

        // The hall of fame holds Ann and Bea, and Ann's id is whichever entry is not Bea's, so the
        // test does not rely on row order.
        const CareerId ann = store().hallOfFame().at(0).id == bea ? store().hallOfFame().at(1).id
                                                                  : store().hallOfFame().at(0).id;
        selectInHallOfFame(book, ann);
        QVERIFY(!resume->isEnabled());
        QCOMPARE(
            why->text(),
            QStringLiteral("This career cannot be resumed: it ended when the player was fired."));
    }

    // A career left by Exit To Menu is marked Left in the store, and resuming it turns it back to
    // InProgress.
    void exitToMenuThenResumeGivesTheCareerBackExactly()
    {
        playSome(*f);
        const CareerId id = f->game.placeInPlay();
        const QStringList fields = shownFields(*f->game.find<StatisticsScreen>());
        const QByteArray saved = saveTo(*f, f->inFolder(QStringLiteral("before.gam")));
        press(statistics_design::exitToMenu.in(*f->game.find<StatisticsScreen>()));
        QCOMPARE(store().career(id)->ending, Ending::Left);

        const std::size_t boxes = f->dialogs.boxes.size();
        f->game.resumeCareer(id);
        // No "Game Loaded" box, no question: no career was in play.
        QCOMPARE(f->dialogs.boxes.size(), boxes);
        QCOMPARE(store().career(id)->ending, Ending::InProgress);
        expectResumed(*f, id, fields, saved);

        // The same line carries on: its fifth match, one row in the hall of fame.
        playScore(*f, 15);
        // Five matches, four from playSome plus this one, and the last numbered 5: the resumed
        // career continues the same line. The single hall-of-fame row confirms no second career
        // was made.
        QCOMPARE(store().matches(id).size(), std::size_t{5});
        QCOMPARE(store().matches(id).back().number, 5);
        QCOMPARE(store().hallOfFame().size(), std::size_t{1});
    }

    void exitGameThenANewGameOnTheSameStoreResumesIt()
    {
        // Both games share one history file in a temporary folder. The first game is destroyed at
        // the end of its block before the second opens the file.
        QTemporaryDir shared;
        const QString history = shared.filePath(QStringLiteral("careers.sqlite"));
        CareerId id = CareerId::None;
        QStringList fields;
        QByteArray saved;
        {
            GameInFolder first(history);
            playSome(first);
            id = first.game.placeInPlay();
            fields = shownFields(*first.game.find<StatisticsScreen>());
            saved = saveTo(first, shared.filePath(QStringLiteral("before.gam")));
            // exitGame must end the program once, counted by the fixture as programEnds.
            first.game.exitGame();
            QCOMPARE(first.programEnds, 1);
        }
        GameInFolder next(history);
        // The new game opens its history before the store is queried for the career left by the
        // earlier game.
        next.game.history().open();
        QCOMPARE(next.game.history().store().career(id)->ending, Ending::Left);
        next.game.show<MenuScreen>();
        next.game.resumeCareer(id);
        // A freshly started game has no career in play, so the resume raises no box.
        QCOMPARE(next.dialogs.boxes.size(), std::size_t{0});
        expectResumed(next, id, fields, saved);
    }

    void careerInPlayIsLeftOnlyWhenThePlayerSaysYes()
    {
        playSome(*f);
        const CareerId first = f->game.placeInPlay();
        const QStringList firstFields = shownFields(*f->game.find<StatisticsScreen>());
        const QByteArray firstSaved = saveTo(*f, f->inFolder(QStringLiteral("first.gam")));
        press(statistics_design::exitToMenu.in(*f->game.find<StatisticsScreen>()));

        // Bea's career is put in play, so resuming the first career must first ask whether to
        // leave hers.
        f->newCareer(QStringLiteral("Bea"));
        playScore(*f, 40);
        const CareerId second = f->game.placeInPlay();
        const QStringList secondFields = shownFields(*f->game.find<StatisticsScreen>());

        // No: nothing changes.
        f->dialogs.boxes.clear();
        // The queued answer No is given to the Yes/No question the resume raises.
        f->dialogs.answers = {Answer::No};
        f->game.resumeCareer(first);
        QCOMPARE(f->dialogs.boxes.size(), std::size_t{1});
        QCOMPARE(f->dialogs.boxes[0].title, QStringLiteral("Battenley"));
        QCOMPARE(f->dialogs.boxes[0].buttons, Buttons::YesNo);
        // Both careers named, with the club and matches that tell rows apart.
        const QString club = toQString(f->game.career()->record().teamName);
        // The club placeholder %1 appears for both careers and is filled from Bea's team name, so
        // this prompt assumes both careers share a club. %2 is the first career's match count from
        // the store.
        QCOMPARE(f->dialogs.boxes[0].prompt,
                 QStringLiteral("Bea's career (%1) is in play. Leave it and resume Ann's career "
                                "(%1, %2 matches)? The career you leave can be resumed later "
                                "from the Career Book, or with Continue on the menu.")
                     .arg(club)
                     .arg(store().career(first)->matches));
        // After No, nothing moves: Bea stays in play with the same figures, and the two endings
        // are unchanged.
        QCOMPARE(f->game.placeInPlay(), second);
        QCOMPARE(shownFields(*f->game.find<StatisticsScreen>()), secondFields);
        QCOMPARE(store().career(first)->ending, Ending::Left);
        QCOMPARE(store().career(second)->ending, Ending::InProgress);

        // Yes: the one in play is left, the chosen one resumed.
        f->dialogs.boxes.clear();
        // After Yes, the endings swap. Bea becomes Left and still resumable later, and the first
        // career comes back exactly.
        f->dialogs.answers = {Answer::Yes};
        f->game.resumeCareer(first);
        QCOMPARE(f->dialogs.boxes.size(), std::size_t{1});
        QCOMPARE(store().career(second)->ending, Ending::Left);
        QCOMPARE(store().career(first)->ending, Ending::InProgress);
        expectResumed(*f, first, firstFields, firstSaved);
        QVERIFY(store().checkResume(second).resumable());
    }

    // Three things that can happen while the Yes/No question is up: another store claims the
    // career, another connection locks the file, or the file is removed.
    void aResumeThatCannotClaimKeepsTheCareerInPlay_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("another copy resumes it first") << QStringLiteral("another copy");
        QTest::newRow("the history file is busy") << QStringLiteral("busy");
        QTest::newRow("the history file is deleted") << QStringLiteral("deleted");
    }

    // Whatever happens while the Yes/No box is up, a "Yes" that cannot
    // take the chosen career up leaves the player where they were.
    void aResumeThatCannotClaimKeepsTheCareerInPlay()
    {
        QFETCH(QString, meanwhile);
        playSome(*f);
        const CareerId first = f->game.placeInPlay();
        press(statistics_design::exitToMenu.in(*f->game.find<StatisticsScreen>()));
        f->newCareer(QStringLiteral("Bea"));
        playScore(*f, 40);
        const CareerId second = f->game.placeInPlay();
        const QStringList secondFields = shownFields(*f->game.find<StatisticsScreen>());

        // Declared outside the hook so the other store, and its claim on the career, lives until
        // the test ends.
        std::unique_ptr<history::HistoryStore> otherCopy;
        const QString holder = QStringLiteral("holder");
        f->dialogs.boxes.clear();
        f->dialogs.answers = {Answer::Yes};
        // The hook runs as each box is shown, and acts only on the Yes/No question, before the
        // answer Yes is taken.
        f->dialogs.onBox = [&](const ShownBox& box) {
            if (box.buttons != Buttons::YesNo)
                return;
            if (meanwhile == QStringLiteral("another copy")) {
                // A second store on the same history file resumes the first career itself, so the
                // game's own claim comes second.
                otherCopy = std::make_unique<history::HistoryStore>(f->historyPath);
                QVERIFY(otherCopy->resumeCareer(first));
            } else if (meanwhile == QStringLiteral("busy")) {
                // A separate connection starts BEGIN IMMEDIATE, which takes SQLite's write lock on
                // the file and keeps it until the rollback after the resume.
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holder);
                db.setDatabaseName(f->historyPath);
                QVERIFY(db.open());
                QVERIFY(QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE")));
            } else {
                // Removes the database together with its write-ahead log and shared-memory side
                // files.
                for (const QString suffix : {"", "-wal", "-shm"})
                    QFile::remove(f->historyPath + suffix);
            }
        };
        f->game.resumeCareer(first);
        // The hook is cleared so later boxes, such as those from the match played below, are left
        // alone.
        f->dialogs.onBox = nullptr;
        // The lock is released and the connection removed only when the busy case made it, so the
        // match played afterwards can be recorded.
        if (QSqlDatabase::contains(holder)) {
            QSqlDatabase::database(holder).rollback();
            QSqlDatabase::database(holder).close();
            QSqlDatabase::removeDatabase(holder);
        }

        // The question, then why it could not be done.
        QCOMPARE(f->dialogs.boxes.size(), std::size_t{2});
        QCOMPARE(f->dialogs.boxes[1].title, QStringLiteral("Error"));
        QVERIFY2(!f->dialogs.boxes[1].prompt.isEmpty(), "the refusal says why");
        // The career in play and its screen, as they were.
        QCOMPARE(f->game.placeInPlay(), second);
        QVERIFY(f->shown<StatisticsScreen>());
        QVERIFY(!f->shown<MenuScreen>());
        QCOMPARE(shownFields(*f->game.find<StatisticsScreen>()), secondFields);
        // With the file gone, the stored ending cannot be read. In the other cases Bea is still
        // InProgress, and a further match brings her to two (40 and 12).
        if (meanwhile != QStringLiteral("deleted")) {
            QCOMPARE(store().career(second)->ending, Ending::InProgress);
            playScore(*f, 12);
            QCOMPARE(store().matches(second).size(), std::size_t{2});
        }
    }

    void menuOpensTheBookOnTheHallOfFameAndResumesFromIt()
    {
        playSome(*f);
        const CareerId id = f->game.placeInPlay();
        const QStringList fields = shownFields(*f->game.find<StatisticsScreen>());
        const QByteArray saved = saveTo(*f, f->inFolder(QStringLiteral("before.gam")));
        press(statistics_design::exitToMenu.in(*f->game.find<StatisticsScreen>()));

        MenuScreen& menu = *f->game.find<MenuScreen>();
        // The & marks the keyboard shortcut letter in the button text.
        QCOMPARE(menu_design::openCareerBook.in(menu)->text(), QStringLiteral("Career &Book"));
        press(menu_design::openCareerBook.in(menu));
        CareerBookWindow* book = f->game.careerBook();
        QVERIFY(book && book->isVisible());
        // The book opens on the hall-of-fame page. Its tab index is kept so the test can return
        // there after checking "This Career".
        QCOMPARE(currentPage(*book)->objectName(), QLatin1String(career_book::kHallOfFamePage));
        // "This Career" says there is none in play.
        auto* tabs = book->findChild<QTabWidget*>();
        const int fame = tabs->currentIndex();
        tabs->setCurrentWidget(book->findChild<QWidget*>(QLatin1String(career_book::kCareerPage)));
        auto* state = book->findChild<QLabel*>(QLatin1String(career_book::kCareerState));
        // As read: its phrases are held together by no-break spaces.
        const auto stateRead = [state] { return state->text().replace(QChar(0x00a0), u' '); };
        QVERIFY2(stateRead().contains(QStringLiteral("No career is in play.")),
                 qPrintable(stateRead()));
        tabs->setCurrentIndex(fame);

        QPushButton* resume = selectInHallOfFame(*book, id);
        QVERIFY(resume && resume->isVisible());
        QCOMPARE(resume->text(), QStringLiteral("&Resume This Career"));
        // On failure the tooltip is printed, since it gives the reason the button is disabled.
        QVERIFY2(resume->isEnabled(), qPrintable(resume->toolTip()));
        const std::size_t boxes = f->dialogs.boxes.size();
        press(resume);
        // No career was in play, so resuming from the book raises no box.
        QCOMPARE(f->dialogs.boxes.size(), boxes);
        expectResumed(*f, id, fields, saved);
        // "This Career" shows it at once, as the one in play.
        QCOMPARE(currentPage(*book)->objectName(), QLatin1String(career_book::kCareerPage));
        QCOMPARE(book->shownCareer(), id);
        QVERIFY(stateRead().startsWith(QStringLiteral("In play now.")));
        // The career in play cannot be resumed twice.
        QTest::qWait(0);
        tabs->setCurrentIndex(fame);
        // Selecting the career in play again leaves the same button disabled, and its tooltip
        // names the career in play as the reason.
        QVERIFY(!selectInHallOfFame(*book, id)->isEnabled());
        QVERIFY2(resume->toolTip().contains(QStringLiteral("the career in play")),
                 qPrintable(resume->toolTip()));
    }

    void careerEndedByTheRulesIsNotResumed()
    {
        playSome(*f);
        const CareerId id = f->game.placeInPlay();
        press(statistics_design::exitToMenu.in(*f->game.find<StatisticsScreen>()));
        // The rules' ending, as a press that fired the player writes it.
        CareerRecord record;
        // The store claims the left career and then records a match whose press fired the player,
        // which ends the career as Fired behind the game's back.
        QVERIFY(store().resumeCareer(id));
        QVERIFY(store().recordMatch(id, record, {}, PressEnd::Fired));
        f->dialogs.boxes.clear();
        // Resuming a fired career raises one box naming the reason, and leaves no career in play
        // and the menu shown.
        f->game.resumeCareer(id);
        QCOMPARE(f->dialogs.boxes.size(), std::size_t{1});
        QVERIFY2(f->dialogs.boxes[0].prompt.contains(QStringLiteral("the player was fired")),
                 qPrintable(f->dialogs.boxes[0].prompt));
        QVERIFY(f->game.career() == nullptr);
        QVERIFY(f->shown<MenuScreen>());
        QCOMPARE(store().career(id)->ending, Ending::Fired);

        // Its button says why, to the eye and to a screen reader.
        f->game.showCareerBook();
        QPushButton* resume = selectInHallOfFame(*f->game.careerBook(), id);
        QVERIFY(resume);
        QVERIFY(!resume->isEnabled());
        QVERIFY2(resume->toolTip().contains(QStringLiteral("the player was fired")),
                 qPrintable(resume->toolTip()));
        // The accessible description must equal the tooltip, so a screen reader gives the same
        // reason shown on hover.
        QCOMPARE(resume->accessibleDescription(), resume->toolTip());
    }

    void olderStoresCareerResumesFromItsLastMatchFigures()
    {
        playSome(*f);
        const CareerId id = f->game.placeInPlay();
        const QStringList fields = shownFields(*f->game.find<StatisticsScreen>());
        const QByteArray saved = saveTo(*f, f->inFolder(QStringLiteral("before.gam")));
        press(statistics_design::exitToMenu.in(*f->game.find<StatisticsScreen>()));
        {
            // What a store written before steps kept their saved games holds.
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
            db.setDatabaseName(f->historyPath);
            QVERIFY(db.open());
            QSqlQuery q(db);
            // Clears each step's saved game and digest, and the career's starting saved game, so
            // only the match figures remain for the resume to build from.
            QVERIFY(q.exec(QStringLiteral("UPDATE steps SET saved_game = NULL, digest = NULL")));
            QVERIFY(q.exec(QStringLiteral("UPDATE careers SET start_saved_game = NULL")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("older"));
        f->game.resumeCareer(id);
        // The last box raised during the resume is expected to read "Game saved".
        QCOMPARE(f->dialogs.boxes.back().prompt, QStringLiteral("Game saved"));
        // Even rebuilt from figures alone, the career must save to the same bytes as before it was
        // left.
        expectResumed(*f, id, fields, saved);
    }
};

// QTEST_MAIN supplies main, which creates the application and runs each private slot of ResumeTest
// as a test.
QTEST_MAIN(ResumeTest)
#include "resume_test.moc"

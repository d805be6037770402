// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's side of the history with the whole game: a career whose start
// could not be recorded keeps every later event.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include "support/game_in_folder.h"
#include "support/screen_test.h"
#include "support/scripted_career.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;
using history::CareerId;

namespace {

// Another program holding the history's write lock while it lives.
class WriteLock {
public:
    // Opens a second SQLite connection under its own name and starts an immediate transaction,
    // which takes the write lock until it ends. held_ is true only when both the open and the
    // BEGIN succeed.
    explicit WriteLock(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(path);
        held_ = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    // The inner scope lets the QSqlDatabase handle go before removeDatabase is called, since Qt
    // expects no handle to a connection to be in use when it is removed.
    ~WriteLock()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(kName, false);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(kName);
    }
    bool held() const { return held_; }

private:
    // Every WriteLock registers under this one connection name.
    static inline const QString kName = QStringLiteral("another program");
    bool held_ = false;
};

}  // namespace

class CareerHistoryTest : public ScreenTest {
    Q_OBJECT

    history::HistoryStore& store() { return f->game.history().store(); }

private slots:
    // While the lock is held, the new career gets no place in the history and the store reports
    // why. Once the lock is gone, the two matches must still land under one career with 17 + 23 =
    // 40 runs.
    void failedStartIsTriedAgainAndTheCareerKeepsItsMatches()
    {
        // The history is opened before the other connection takes its lock.
        f->game.history().open();
        {
            WriteLock lock(f->historyPath);
            QVERIFY(lock.held());
            f->newCareer();
            QCOMPARE(f->game.placeInPlay(), CareerId::None);
            QVERIFY2(store().problem().startsWith(
                         QStringLiteral("This new career was not added to the career history")),
                     qPrintable(store().problem()));
        }
        // The start is tried again as play goes on, so the career has an id only after the lock is
        // released.
        playScore(*f, 17);
        playScore(*f, 23);
        const CareerId id = f->game.placeInPlay();
        QVERIFY(id != CareerId::None);
        const std::vector<history::CareerSummary> fame = store().hallOfFame();
        QCOMPARE(fame.size(), std::size_t{1});
        QCOMPARE(fame[0].id, id);
        QCOMPARE(fame[0].runs, 40);
        const std::vector<history::MatchEntry> matches = store().matches(id);
        QCOMPARE(matches.size(), std::size_t{2});
        QCOMPARE(matches[0].score, 17);
        // The second match keeps its number 2 even though the career was recorded late.
        QCOMPARE(matches[1].number, 2);
    }

    // A game saved with 31 runs is loaded while the lock is held, so it has no place in play.
    // After one more match of 12 it is found again under the id it had when saved, with 31 + 12 =
    // 43 runs, still in progress.
    void failedStartOfALoadedGameIsTriedAgainToo()
    {
        StatisticsScreen& statistics = f->newCareer();
        playScore(*f, 31);
        const QString file = f->inFolder(QStringLiteral("saved.gam"));
        f->dialogs.files = {file};
        press(statistics_design::saveGame.in(statistics));
        // The id taken here is the one the reloaded career must get back.
        const CareerId saved = f->game.placeInPlay();
        press(statistics_design::exitToMenu.in(statistics));
        {
            WriteLock lock(f->historyPath);
            QVERIFY(lock.held());
            f->dialogs.files = {file};
            press(menu_design::loadGame.in(*f->game.find<MenuScreen>()));
            QCOMPARE(f->game.placeInPlay(), CareerId::None);
        }
        playScore(*f, 12);
        QCOMPARE(f->game.placeInPlay(), saved);
        QCOMPARE(store().career(saved)->runs, 43);
        QCOMPARE(store().career(saved)->ending, history::Ending::InProgress);
    }
};

QTEST_MAIN(CareerHistoryTest)
#include "career_history_test.moc"

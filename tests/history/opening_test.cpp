// SPDX-License-Identifier: GPL-3.0-or-later
// The history file itself: new, empty, older, damaged, someone else's,
// newer, unwritable or locked, and texts of every kind kept exactly.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <chrono>
#include <future>
#include <thread>

#include "history/schema.h"
#include "save/saved_game.h"
#include "support/history_fixture.h"

namespace battenley::history::testing {
namespace {

// Reads a whole file. A file that cannot be opened, or does not exist, comes back as an empty
// array, so it compares equal to an empty file.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opened and every byte went out. Opening with WriteOnly truncates an
// existing file, so an empty array (as at the empty-file test) leaves a zero-length file on disk.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Column by column, how a file's tables and indexes are made.
QStringList shapeOf(const QString& path)
{
    // A raw SQL connection of its own, which never goes through HistoryStore and its checks.
    RawFile file(path);
    QStringList shape;
    // Names starting with sqlite_ are SQLite's internal objects and are left out. Sorting by name
    // makes two files that made the same objects in a different order compare equal.
    const QString objects = QStringLiteral(
        "SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%' ORDER BY name");
    for (const QVariantList& object : file.rows(objects)) {
        const QString name = object[1].toString();
        shape << object[0].toString() + QLatin1Char(' ') + name;
        for (const QVariantList& column : file.rows(
                 QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?)"),
                 {name}))
            shape << QStringLiteral("  %1 %2 %3 %4")
                         .arg(column[0].toString(), column[1].toString(), column[2].toString(),
                              column[3].toString());
    }
    return shape;
}

// Version 1 as the game wrote it: careers and matches, nothing more.
const std::array<const char*, 7> kVersionOne = {
    R"sql(CREATE TABLE careers (
    id INTEGER PRIMARY KEY, player_name BLOB NOT NULL, city BLOB NOT NULL,
    state BLOB NOT NULL, country BLOB NOT NULL, team BLOB NOT NULL,
    started_at TEXT NOT NULL, updated_at TEXT NOT NULL, ended_at TEXT,
    ending INTEGER NOT NULL, origin INTEGER NOT NULL, level INTEGER NOT NULL,
    highest_level INTEGER NOT NULL, skill BLOB NOT NULL, rating BLOB NOT NULL,
    balance BLOB NOT NULL, base_level INTEGER NOT NULL, base_matches INTEGER NOT NULL,
    base_runs INTEGER NOT NULL, base_catches INTEGER NOT NULL,
    base_high_score INTEGER NOT NULL, base_fifties INTEGER NOT NULL,
    base_hundreds INTEGER NOT NULL, matches INTEGER NOT NULL, runs INTEGER NOT NULL,
    catches INTEGER NOT NULL, high_score INTEGER NOT NULL, fifties INTEGER NOT NULL,
    hundreds INTEGER NOT NULL))sql",
    R"sql(CREATE TABLE matches (
    id INTEGER PRIMARY KEY, career_id INTEGER NOT NULL REFERENCES careers (id),
    number INTEGER NOT NULL, played_at TEXT NOT NULL, score INTEGER NOT NULL,
    catches INTEGER NOT NULL, level INTEGER NOT NULL, skill BLOB NOT NULL,
    rating BLOB NOT NULL, balance BLOB NOT NULL, bat_percentage BLOB NOT NULL,
    report_line BLOB NOT NULL, promoted INTEGER NOT NULL, new_high_score INTEGER NOT NULL,
    thousand_runs INTEGER NOT NULL, bat_worn_out INTEGER NOT NULL, bookie INTEGER NOT NULL,
    UNIQUE (career_id, number)))sql",
    "CREATE INDEX careers_by_ending ON careers (ending)",
    // Ravi: three matches at the club, then promoted to the city team.
    R"sql(INSERT INTO careers VALUES
    (1, 'Ravi', 'Pune', 'Maharashtra', 'India', 'Pune', '2025-03-01T10:00:00.000Z',
     '2025-03-01T13:00:00.000Z', NULL, 0, 0, 1, 1, '26', '7', '4500', 0, 0, 0, 0, 0, 0, 0,
     3, 150, 1, 80, 2, 0),
    (2, 'Mira', 'Chennai', 'Tamil Nadu', 'India', 'SPC Club', '2025-03-02T10:00:00.000Z',
     '2025-03-02T11:00:00.000Z', '2025-03-02T11:00:00.000Z', 3, 0, 0, 0, '30', '-3', '1500',
     0, 0, 0, 0, 0, 0, 0, 1, 3, 0, 3, 0, 0))sql",
    R"sql(INSERT INTO matches VALUES
    (1, 1, 1, '2025-03-01T11:00:00.000Z', 20, 0, 0, '30', '2', '1500', '95', '', 0, 1, 0, 0, 0),
    (2, 1, 2, '2025-03-01T12:00:00.000Z', 50, 1, 0, '35', '7', '3000', '90',
     'Your skills have improved', 0, 1, 0, 0, 1),
    (3, 1, 3, '2025-03-01T13:00:00.000Z', 80, 0, 1, '26', '0', '4500', '85', '', 1, 1, 0, 0, 0),
    (4, 2, 1, '2025-03-02T11:00:00.000Z', 3, 0, 0, '30', '-3', '1500', '95', '', 0, 0, 0, 0, 0)
    )sql",
    "PRAGMA application_id = 1112821337",
    "PRAGMA user_version = 1",
};

// A path under three folders that do not exist yet, so the store has to make them before it can
// make the file.
TEST_F(HistoryTest, NewFileIsMadeAtTheCurrentVersionWithWriteAheadLogging)
{
    const QString nested = folder.filePath(QStringLiteral("not/yet/there/careers.sqlite"));
    HistoryStore store(nested, clock());
    ASSERT_TRUE(store.keeping()) << store.problem().toStdString();
    EXPECT_EQ(store.problem(), QString());
    // Beginning a career proves the new file can be written to, not only opened.
    EXPECT_NE(store.beginCareer(kRavi, newRecord()), CareerId::None);

    RawFile file(nested);
    // The file is stamped with the current version and the game's application id, and is left in
    // write-ahead mode.
    EXPECT_EQ(file.value(QStringLiteral("PRAGMA user_version")).toInt(), schema::kCurrentVersion);
    EXPECT_EQ(file.value(QStringLiteral("PRAGMA application_id")).toInt(), schema::kApplicationId);
    EXPECT_EQ(file.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
}

// Version 0: an empty file, as a crash before the first table leaves it.
TEST_F(HistoryTest, EmptyFileIsTakenAsVersionZeroAndBuiltUp)
{
    // A zero-length file is an empty SQLite database whose user_version reads 0, the state the
    // store's comment calls version 0.
    ASSERT_TRUE(writeBytes(path(), {}));
    auto store = openStore();
    CareerRecord r = newRecord();
    const CareerId id = store->beginCareer(kRavi, r);
    ASSERT_TRUE(play(*store, id, r, 42));
    EXPECT_EQ(store->hallOfFame().size(), 1u);
    // Recording into it has carried it all the way to the current version.
    EXPECT_EQ(RawFile(path()).value(QStringLiteral("PRAGMA user_version")).toInt(),
              schema::kCurrentVersion);
    expectWhole();
}

TEST_F(HistoryTest, VersionOneFileIsBroughtForwardWithItsData)
{
    {
        // Written straight through SQL, the version-1 tables and rows are exactly as the older
        // game left them, with no migration run on them.
        RawFile file(path());
        for (const char* sql : kVersionOne)
            ASSERT_TRUE(file.exec(QString::fromUtf8(sql))) << file.lastError().toStdString();
    }
    // Opening through the store is what brings the file forward.
    auto store = openStore();
    EXPECT_EQ(RawFile(path()).value(QStringLiteral("PRAGMA user_version")).toInt(),
              schema::kCurrentVersion);

    const std::vector<CareerSummary> fame = store->hallOfFame();
    // Both version-1 careers survive.
    ASSERT_EQ(fame.size(), 2u);
    // Built from career row 1. Ending 0 reads as InProgress and origin 0 as New. The totals are
    // the row's own: runs 150 = 20 + 50 + 80 across its three matches, fifties 2 for the 50 and
    // the 80, and high score 80.
    const CareerSummary ravi{
        .id = CareerId{1},
        .home = kRavi,
        .team = "Pune",
        .startedAt = QDateTime(QDate(2025, 3, 1), QTime(10, 0), QTimeZone::utc()),
        .endedAt = QDateTime(),
        .ending = Ending::InProgress,
        .origin = Origin::New,
        .level = 1,
        .highestLevel = 1,
        .matches = 3,
        .runs = 150,
        .catches = 1,
        .highScore = 80,
        .fifties = 2,
        .hundreds = 0,
        .skill = "26",
        .rating = "7",
        .balance = "4500",
    };
    EXPECT_EQ(fame[0], ravi);
    // Row 2 has ending 3 and a set ended_at, which read back as Fired with that moment in UTC.
    EXPECT_EQ(fame[1].ending, Ending::Fired);
    EXPECT_EQ(fame[1].endedAt, QDateTime(QDate(2025, 3, 2), QTime(11, 0), QTimeZone::utc()));

    const std::vector<MatchEntry> matches = store->matches(CareerId{1});
    ASSERT_EQ(matches.size(), 3u);
    // The matches come back in match-number order.
    EXPECT_EQ(scoresOf(matches), (std::vector<std::int64_t>{20, 50, 80}));
    EXPECT_EQ(matches[1].number, 2);
    EXPECT_EQ(matches[1].reportLine, "Your skills have improved");
    // Match 2's bookie column is 1 and reads as Refused.
    EXPECT_EQ(matches[1].bookie, MatchEvents::Bookie::Refused);
    // Match 3 holds promoted = 1 and level 1.
    EXPECT_TRUE(matches[2].promoted);
    EXPECT_EQ(matches[2].level, 1);
    expectWhole();

    // The old career was an earlier run's; new ones go on after it.
    EXPECT_EQ(store->markOpenCareersLeft(), 1);
    CareerRecord r = newRecord();
    const CareerId id = store->beginCareer(kRavi, r);
    // Ids 1 and 2 are taken by the migrated rows, so the next career is 3.
    EXPECT_EQ(id, CareerId{3});
    ASSERT_TRUE(play(*store, id, r, 9));
    expectWhole();

    // Brought forward, it is made as a new file is.
    HistoryStore fresh(folder.filePath(QStringLiteral("fresh.sqlite")), clock());
    ASSERT_TRUE(fresh.keeping());
    EXPECT_EQ(shapeOf(path()), shapeOf(folder.filePath(QStringLiteral("fresh.sqlite"))));
}

// Version 3 kept a saved game at every step and gave a career going on
// beside another a copy of its line. Brought forward, only tips keep their
// saved games, lines read as they did, and a file saved on the copied part
// names the original career.
TEST_F(HistoryTest, VersionThreeFileIsBroughtForwardKeepingOnlyTipsSavedGames)
{
    // Three matches are played with the current store. afterOne snapshots the record after the
    // first of them, for the saved game loaded below.
    auto store = openStore();
    CareerRecord r = newRecord();
    const CareerId first = store->beginCareer(kRavi, r);
    ASSERT_TRUE(play(*store, first, r, 20));
    const CareerRecord afterOne = r;
    ASSERT_TRUE(play(*store, first, r, 50));
    ASSERT_TRUE(play(*store, first, r, 80));
    ASSERT_TRUE(store->endCareer(first, Ending::Left, r));
    // The store is closed before raw SQL rewrites the file under it.
    store.reset();
    {
        // As the older game wrote it: a career beside the first with a copy
        // of its first two steps, and a saved game at every step.
        RawFile file(path());
        // Career 1's steps are ids 1 to 3. The copied steps become 4 and 5, which is what
        // parent_id 4, step_id + 3 and tip_step 5 rely on. Career 2's totals come from its two
        // copied matches: runs 70 = 20 + 50, high score 50, one fifty. The later columns are
        // dropped so the file has version 3's shape.
        for (const char* sql : {
                 "CREATE TEMP TABLE c AS SELECT * FROM careers WHERE id = 1",
                 "UPDATE c SET id = 2, origin = 1",
                 "INSERT INTO careers SELECT * FROM c",
                 "INSERT INTO steps (career_id, parent_id, kind, match_number, at, digest)"
                 " SELECT 2, NULL, kind, match_number, at, digest FROM steps WHERE id = 1",
                 "INSERT INTO steps (career_id, parent_id, kind, match_number, at, digest)"
                 " SELECT 2, 4, kind, match_number, at, digest FROM steps WHERE id = 2",
                 "CREATE TEMP TABLE m AS SELECT * FROM matches WHERE step_id IN (1, 2)",
                 "UPDATE m SET step_id = step_id + 3",
                 "INSERT INTO matches SELECT * FROM m",
                 "UPDATE careers SET tip_step = 5, matches = 2, runs = 70, high_score = 50,"
                 " fifties = 1, hundreds = 0, catches = 0 WHERE id = 2",
                 "UPDATE steps SET saved_game = CAST('an older saved game' AS BLOB)"
                 " WHERE saved_game IS NULL",
                 "DROP INDEX steps_by_run",
                 "ALTER TABLE steps DROP COLUMN run",
                 "ALTER TABLE careers DROP COLUMN branched_from",
                 "ALTER TABLE careers DROP COLUMN branched_at_match",
                 "ALTER TABLE careers DROP COLUMN bats_worn",
                 "ALTER TABLE careers DROP COLUMN base_bats_worn",
                 "PRAGMA user_version = 3",
             })
            ASSERT_TRUE(file.exec(QString::fromUtf8(sql))) << sql << file.lastError().toStdString();
    }
    auto later = openStore();
    RawFile file(path());
    EXPECT_EQ(file.value(QStringLiteral("PRAGMA user_version")).toInt(), schema::kCurrentVersion);
    // Of the saved games written at every step, only those on the two careers' tips survive: step
    // 3 for career 1 and step 5 for career 2.
    EXPECT_EQ(file.value(QStringLiteral("SELECT group_concat(id) FROM steps"
                                        " WHERE saved_game IS NOT NULL ORDER BY id"))
                  .toString(),
              QStringLiteral("3,5"));
    EXPECT_EQ(scoresOf(later->matches(first)), (std::vector<std::int64_t>{20, 50, 80}));
    // Career 2's line runs through its copied steps and reads its two matches as before.
    EXPECT_EQ(scoresOf(later->matches(CareerId{2})), (std::vector<std::int64_t>{20, 50}));
    expectWhole();

    // The digest of a game saved after the first match equals the one stored on step 1.
    const QByteArray digest = HistoryStore::digestOf(writeSavedGame({afterOne, kRavi}));
    ASSERT_EQ(file.value(QStringLiteral("SELECT digest FROM steps WHERE id = 1")).toByteArray(),
              digest);
    // Loading that saved game is recognised as known, and the continuation holds only the 20.
    const Continuation loaded = later->continueSavedGame(kRavi, afterOne, digest);
    ASSERT_TRUE(loaded.known);
    EXPECT_EQ(scoresOf(later->matches(loaded.id)), (std::vector<std::int64_t>{20}));
    // The saved game is linked to career 1 at step 1, the original line, not to the copy at step
    // 4.
    const std::vector<QVariantList> link = file.rows(
        QStringLiteral("SELECT career_id, step_id FROM saved_games WHERE digest = ?"), {digest});
    ASSERT_EQ(link.size(), 1u);
    EXPECT_EQ(link[0][0].toLongLong(), 1);
    EXPECT_EQ(link[0][1].toLongLong(), 1);
    expectWhole();
}

// Version 4 kept no count of worn bats: brought forward, each career counts
// them along its own line, a line shared with another career included.
TEST_F(HistoryTest, VersionFourFileIsBroughtForwardCountingWornBatsAlongEachLine)
{
    {
        // The file is built to version 4 with the schema's own steps, so its shape is exactly what
        // those steps make.
        RawFile file(path());
        for (int version = 1; version <= 4; ++version)
            for (std::string_view sql : schema::stepTo(version))
                ASSERT_TRUE(file.exec(QString::fromUtf8(sql.data(), qsizetype(sql.size()))))
                    << file.lastError().toStdString();
        // Ravi's three matches, the bat worn in the first and the third; a
        // career beside his from after the first, worn bat and all, fired
        // in its next match; one never played.
        for (const char* sql : {
                 R"sql(INSERT INTO careers VALUES
    (1, 'Ravi', 'Pune', 'Maharashtra', 'India', 'Pune', '2025-03-01T10:00:00.000Z',
     '2025-03-01T13:00:00.000Z', NULL, 0, 0, 1, 1, '26', '7', '4500', 0, 0, 0, 0, 0, 0, 0,
     3, 150, 1, 80, 2, 0, 3, NULL, NULL, NULL, NULL),
    (2, 'Ravi', 'Pune', 'Maharashtra', 'India', 'SPC Club', '2025-03-02T10:00:00.000Z',
     '2025-03-02T11:00:00.000Z', '2025-03-02T11:00:00.000Z', 3, 1, 0, 0, '28', '-1', '3000',
     0, 0, 0, 0, 0, 0, 0, 2, 30, 0, 20, 0, 0, 4, NULL, NULL, 1, 1),
    (3, 'Mira', 'Chennai', 'Tamil Nadu', 'India', 'SPC Club', '2025-03-03T10:00:00.000Z',
     '2025-03-03T10:00:00.000Z', NULL, 0, 0, 0, 0, '30', '0', '0', 0, 0, 0, 0, 0, 0, 0,
     0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL))sql",
                 R"sql(INSERT INTO steps VALUES
    (1, 1, NULL, 1, 1, '2025-03-01T11:00:00.000Z', 0, NULL, NULL, 1),
    (2, 1, 1, 1, 2, '2025-03-01T12:00:00.000Z', 0, NULL, NULL, 1),
    (3, 1, 2, 1, 3, '2025-03-01T13:00:00.000Z', 0, NULL, NULL, 1),
    (4, 2, 1, 1, 2, '2025-03-02T11:00:00.000Z', 0, NULL, NULL, 4))sql",
                 R"sql(INSERT INTO matches VALUES
    (1, 20, 0, 0, '30', '2', '1500', '0', '', 0, 1, 0, 1, 0),
    (2, 50, 1, 0, '35', '7', '3000', '90', '', 0, 1, 0, 0, 0),
    (3, 80, 0, 1, '26', '7', '4500', '0', '', 1, 1, 0, 1, 0),
    (4, 10, 0, 0, '28', '-1', '3000', '90', '', 0, 0, 0, 0, 0))sql",
             })
            ASSERT_TRUE(file.exec(QString::fromUtf8(sql))) << sql << file.lastError().toStdString();
    }
    // Matches rows give bat_worn_out as the third value from the end. It is 1 for steps 1 and 3
    // and 0 for steps 2 and 4.
    auto store = openStore();
    EXPECT_EQ(RawFile(path()).value(QStringLiteral("PRAGMA user_version")).toInt(),
              schema::kCurrentVersion);
    // Career 2's step 4 has parent step 1, so its line reads Ravi's 20 and then its own 10.
    EXPECT_EQ(scoresOf(store->matches(CareerId{2})), (std::vector<std::int64_t>{20, 10}));
    // Along each line: career 1 runs through steps 1, 2 and 3 and gets two worn bats. Career 2
    // runs through steps 1 and 4 and gets one, the one shared with Ravi. Career 3 has no steps and
    // gets 0.
    EXPECT_EQ(store->career(CareerId{1})->batsWorn, 2);
    EXPECT_EQ(store->career(CareerId{2})->batsWorn, 1);
    EXPECT_EQ(store->career(CareerId{3})->batsWorn, 0);
    expectWhole();
}

// A file that is not a history is put aside whole, never deleted, and a new
// history begun; the player hears of it once.
TEST_F(HistoryTest, DamagedOrForeignFileIsPutAsideAndToldOnce)
{
    // A real history with careers in it, then its pages overwritten.
    const QString real = folder.filePath(QStringLiteral("real.sqlite"));
    {
        // Forty careers of five matches each make a file big enough to have pages past the first
        // ones.
        HistoryStore store(real, clock());
        for (int n = 0; n < 40; ++n) {
            CareerRecord r = newRecord();
            const CareerId id = store.beginCareer(kRavi, r);
            for (int m = 0; m < 5; ++m)
                ASSERT_TRUE(play(store, id, r, 10 + m));
        }
    }
    QByteArray damagedPages = fileBytes(real);
    // More than three 4096-byte blocks are needed so the overwrite below falls inside the file.
    ASSERT_GT(damagedPages.size(), 3 * 4096);
    // Bytes 4096 to 12287 become one repeated byte. The first 4096 bytes, with the header, are
    // left alone, so the damage lies in the pages rather than in the header.
    damagedPages.replace(4096, 2 * 4096, QByteArray(2 * 4096, '\xA5'));

    // what names the case in the trace, make builds the bad file at a path, and told is the text
    // the notice must contain.
    struct Case {
        const char* what;
        std::function<bool(const QString&)> make;
        const char* told;
    };
    const std::vector<Case> cases = {
        {"not SQLite", [](const QString& p) { return writeBytes(p, QByteArray(5000, 'x')); },
         "was not a career history Battenley can read"},
        {"another program's SQLite file",
         [](const QString& p) {
             RawFile file(p);
             return file.exec(QStringLiteral("CREATE TABLE notes (text)"))
                 && file.exec(QStringLiteral("INSERT INTO notes VALUES ('shopping')"));
         },
         "was not a career history Battenley can read"},
        {"damaged pages", [&](const QString& p) { return writeBytes(p, damagedPages); },
         "was damaged"},
        {"ours in name but without its tables",
         [](const QString& p) {
             RawFile file(p);
             return file.exec(QStringLiteral("CREATE TABLE careers (id)"))
                 && file.exec(QStringLiteral("PRAGMA application_id = 1112821337"))
                 && file.exec(QStringLiteral("PRAGMA user_version = 2"));
         },
         "was damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder per case keeps each put-aside copy from meeting another case's.
        const QString dir = folder.filePath(QString::fromUtf8(c.what));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString file = dir + QStringLiteral("/careers.sqlite");
        ASSERT_TRUE(c.make(file));
        // The bad file's bytes before the store touches it, to be compared with the put-aside
        // copy.
        const QByteArray before = fileBytes(file);

        HistoryStore store(file, clock());
        EXPECT_TRUE(store.keeping()) << store.problem().toStdString();
        EXPECT_EQ(store.problem(), QString());
        // The put-aside name is the file's own name, then .damaged-, then `time` in local time,
        // with dashes where a clock would show colons.
        const QString aside = file + QStringLiteral(".damaged-")
            + time.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
        EXPECT_EQ(fileBytes(aside), before);
        EXPECT_TRUE(store.notice().contains(QString::fromUtf8(c.told)))
            << store.notice().toStdString();
        EXPECT_TRUE(store.notice().contains(QDir::toNativeSeparators(aside)))
            << store.notice().toStdString();
        // The new history that replaced the bad file takes a career.
        EXPECT_NE(store.beginCareer(kRavi, newRecord()), CareerId::None);
        // Once acknowledged, the notice is gone for this run.
        store.acknowledgeNotice();
        EXPECT_EQ(store.notice(), QString());

        // Opening again gives no notice, so the player is told once. The one career begun above is
        // there.
        HistoryStore next(file, clock());
        EXPECT_TRUE(next.keeping());
        EXPECT_EQ(next.notice(), QString());
        EXPECT_EQ(next.hallOfFame().size(), 1u);
        EXPECT_EQ(faultsIn(file), QStringList{});
    }

    // Put aside twice in one second: the second is not written over.
    const QString dir = folder.filePath(QStringLiteral("twice"));
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString file = dir + QStringLiteral("/careers.sqlite");
    for (const char* text : {"first", "second"}) {
        ASSERT_TRUE(writeBytes(file, QByteArray(text).repeated(1000)));
        HistoryStore store(file, clock());
        EXPECT_TRUE(store.keeping());
    }
    const QString stamp = time.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
    // The first put-aside copy keeps the plain stamped name. The second gets -2 added, so nothing
    // is written over.
    EXPECT_EQ(fileBytes(file + QStringLiteral(".damaged-") + stamp),
              QByteArray("first").repeated(1000));
    EXPECT_EQ(fileBytes(file + QStringLiteral(".damaged-") + stamp + QStringLiteral("-2")),
              QByteArray("second").repeated(1000));
}

// A file from a newer game is its history too: left as it is.
TEST_F(HistoryTest, NewerVersionIsLeftAloneAndNotKept)
{
    {
        // Marked as the game's file, one version past the current one.
        RawFile file(path());
        ASSERT_TRUE(file.exec(QStringLiteral("CREATE TABLE careers (id)")));
        ASSERT_TRUE(file.exec(QStringLiteral("PRAGMA application_id = 1112821337")));
        ASSERT_TRUE(
            file.exec(QStringLiteral("PRAGMA user_version = %1").arg(schema::kCurrentVersion + 1)));
    }
    const QByteArray before = fileBytes(path());
    HistoryStore store(path(), clock());
    EXPECT_FALSE(store.keeping());
    EXPECT_EQ(store.problem(),
              QStringLiteral("The career history is not being kept: %1 was "
                             "written by a newer version of Battenley.")
                  .arg(QDir::toNativeSeparators(path())));
    EXPECT_EQ(store.notice(), QString());
    // The file's bytes are unchanged. Among files (folders are not listed), nothing new appears
    // beside it: no log, and no put-aside copy.
    EXPECT_EQ(fileBytes(path()), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"careers.sqlite"});
}

// Whatever cannot be kept, nothing is recorded, nothing throws, and the
// problem says why.
void expectNotKeeping(HistoryStore& store, const QString& because)
{
    // Every public call is tried below, and each must refuse quietly without writing.
    EXPECT_FALSE(store.keeping());
    EXPECT_TRUE(
        store.problem().startsWith(QStringLiteral("The career history is not being kept: ")))
        << store.problem().toStdString();
    EXPECT_TRUE(store.problem().contains(because)) << store.problem().toStdString();
    CareerRecord r = newRecord();
    // No career is marked left when nothing is kept.
    EXPECT_EQ(store.markOpenCareersLeft(), 0);
    EXPECT_EQ(store.beginCareer(kRavi, r), CareerId::None);
    EXPECT_EQ(store.continueSavedGame(kRavi, r, HistoryStore::digestOf("x")).id, CareerId::None);
    EXPECT_FALSE(store.recordMatch(CareerId{1}, r, {}, PressEnd::Played));
    EXPECT_FALSE(store.recordBatPurchase(CareerId{1}, r));
    EXPECT_FALSE(store.recordPractice(CareerId{1}, 0, r));
    EXPECT_FALSE(store.recordSave(CareerId{1}, HistoryStore::digestOf("x")));
    EXPECT_FALSE(store.endCareer(CareerId{1}, Ending::Left, r));
    EXPECT_TRUE(store.hallOfFame().empty());
    EXPECT_EQ(store.career(CareerId{1}), std::nullopt);
    EXPECT_TRUE(store.matches(CareerId{1}).empty());
    // The failed calls above must not replace the first reason with one of their own.
    EXPECT_TRUE(store.problem().contains(because));  // still the reason, not a later failure
}

TEST_F(HistoryTest, StoreThatCannotBeWrittenKeepsNoHistory)
{
    // Root writes into read-only folders, so these fail for everyone.
    const QString plain = folder.filePath(QStringLiteral("plain"));
    // A plain file where a folder is needed, so making the folders beneath it must fail.
    ASSERT_TRUE(writeBytes(plain, "a plain file"));
    const QString underPlain = plain + QStringLiteral("/history/careers.sqlite");
    HistoryStore blocked(underPlain, clock());
    expectNotKeeping(blocked,
                     QStringLiteral("the folder %1 cannot be made.")
                         .arg(QDir::toNativeSeparators(plain + QStringLiteral("/history"))));
    // The file that blocked the way is left as it was.
    EXPECT_EQ(fileBytes(plain), QByteArray("a plain file"));

    // Where running copies show they are running, a plain file: a copy
    // that cannot show it is alive would have its careers taken for left.
    {
        const QString history = folder.filePath(QStringLiteral("runs-blocked.sqlite"));
        // The .runs path beside the history is taken by a plain file.
        ASSERT_TRUE(writeBytes(history + QStringLiteral(".runs"), "in the way"));
        HistoryStore cannotShowItRuns(history, clock());
        expectNotKeeping(cannotShowItRuns, QStringLiteral("where each running copy of the game"));
    }

    // A folder is made at the very path the history file should have.
    ASSERT_TRUE(QDir().mkpath(path()));
    HistoryStore folderInTheWay(path(), clock());
    expectNotKeeping(
        folderInTheWay,
        QStringLiteral("%1 is a folder, not a file.").arg(QDir::toNativeSeparators(path())));
}

// Another copy holding the file for a while as this one starts (carrying a
// long career on, bringing an older file forward) costs this run nothing.
TEST_F(HistoryTest, FileHeldForAWhileAtStartUpStillKeepsHistory)
{
    // Nine runs: three kinds of file, each held for three lengths of time.
    for (const char* kind : {"fresh", "older", "current"})
        for (const int heldMs : {100, 400, 1500}) {
            SCOPED_TRACE(::testing::Message() << kind << " file held " << heldMs << " ms");
            const QString file =
                folder.filePath(QStringLiteral("%1-%2.sqlite").arg(kind).arg(heldMs));
            // An older file is a version-1 file, which opening has to bring forward while another
            // connection holds it.
            if (kind == std::string_view("older")) {
                RawFile older(file);
                for (const char* sql : kVersionOne)
                    ASSERT_TRUE(older.exec(QString::fromUtf8(sql)));
            } else if (kind == std::string_view("current")) {
                // A current file is made by a store that is closed again at once.
                HistoryStore earlier(file, clock());
                ASSERT_TRUE(earlier.keeping()) << earlier.problem().toStdString();
            }
            // The promise makes the store open only once the holder's BEGIN IMMEDIATE has
            // returned, so the store really starts against a held file.
            std::promise<bool> held;
            std::future<bool> lockTaken = held.get_future();
            std::thread holder([&] {
                RawFile other(file);
                held.set_value(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
                std::this_thread::sleep_for(std::chrono::milliseconds(heldMs));
                other.exec(QStringLiteral("COMMIT"));
            });
            const bool taken = lockTaken.get();
            // The store is made while the holder still holds the file. Even a hold of 1500 ms must
            // end with history kept.
            HistoryStore store(file, clock());
            // The thread is joined before any ASSERT. A failing ASSERT returns from the test, and
            // a thread still joinable when it is destroyed ends the program.
            holder.join();
            ASSERT_TRUE(taken);
            EXPECT_TRUE(store.keeping()) << store.problem().toStdString();
            CareerRecord r = newRecord();
            const CareerId id = store.beginCareer(kRavi, r);
            EXPECT_NE(id, CareerId::None) << store.problem().toStdString();
            EXPECT_TRUE(play(store, id, r, 44));
        }
}

// A home folder shared with another computer: a copy running there cannot
// be told from one that ended there, and the file cannot be shared across
// computers, so this copy keeps no history and says which file to clear.
TEST_F(HistoryTest, CopyOnAnotherComputerKeepsThisOneFromWriting)
{
    {
        auto store = openStore();
        CareerRecord r = newRecord();
        ASSERT_TRUE(play(*store, store->beginCareer(kRavi, r), r, 12));
    }
    // A running-copy mark inside the .runs folder, whose contents name a host other than this one.
    const QString mark = path() + QStringLiteral(".runs/4242-1-1.lock");
    ASSERT_TRUE(writeBytes(mark, "4242\nbattenley\nfaraway-host\n"));
    {
        HistoryStore store(path(), clock());
        expectNotKeeping(store, QStringLiteral("another computer (faraway-host)"));
        EXPECT_TRUE(store.problem().contains(QDir::toNativeSeparators(mark)))
            << store.problem().toStdString();
    }
    // The store leaves the other computer's mark in place. It only names it.
    EXPECT_TRUE(QFileInfo::exists(mark));
    // With the mark gone, the next store keeps history and finds the career made earlier.
    ASSERT_TRUE(QFile::remove(mark));
    auto store = openStore();
    EXPECT_EQ(store->hallOfFame().size(), 1u);
}

TEST_F(HistoryTest, LockedStoreKeepsNoHistoryAndLosesNothing)
{
    {
        auto store = openStore();
        CareerRecord r = newRecord();
        ASSERT_TRUE(play(*store, store->beginCareer(kRavi, r), r, 61));
    }
    const QString inUse =
        QStringLiteral("%1 is in use by another program.").arg(QDir::toNativeSeparators(path()));
    {
        RawFile other(path());
        // The other connection begins a transaction and writes, so it holds its lock until the
        // rollback.
        ASSERT_TRUE(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        ASSERT_TRUE(other.exec(QStringLiteral("UPDATE careers SET team = team")));
        HistoryStore store(path(), clock());
        expectNotKeeping(store, inUse);
        // A locked file gives a problem, not a damaged-file notice.
        EXPECT_EQ(store.notice(), QString());
        ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    }
    {
        // Not in write-ahead mode, locked before anything could be read: the
        // file must not be taken for a damaged one.
        const QString rollback = folder.filePath(QStringLiteral("rollback.sqlite"));
        // This file was never opened by the store, so it stays in rollback-journal mode.
        RawFile other(rollback);
        for (const char* sql : kVersionOne)
            ASSERT_TRUE(other.exec(QString::fromUtf8(sql)));
        // In exclusive locking mode, once it has written, the connection keeps its lock until it
        // closes. The store then cannot even read the file.
        ASSERT_TRUE(other.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        ASSERT_TRUE(other.exec(QStringLiteral("UPDATE careers SET team = team")));
        HistoryStore store(rollback, clock());
        expectNotKeeping(store,
                         QStringLiteral("%1 is in use by another program.")
                             .arg(QDir::toNativeSeparators(rollback)));
        // Nothing is put aside, so a file that could not be read was not taken for a damaged one.
        EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.damaged-*")}), QStringList{});
    }
    auto store = openStore();
    // After both locks, the original career is there with its 61 runs.
    ASSERT_EQ(store->hallOfFame().size(), 1u);
    EXPECT_EQ(store->hallOfFame()[0].runs, 61);
    expectWhole();
}

// A lock taken while a career is played costs that one event, whole, and
// the next one is kept again.
TEST_F(HistoryTest, LockDuringPlayLosesOnlyThatEventWhole)
{
    auto store = openStore();
    CareerRecord r = newRecord();
    const CareerId id = store->beginCareer(kRavi, r);
    ASSERT_TRUE(play(*store, id, r, 15));
    {
        RawFile other(path());
        // The other connection holds the write lock until the rollback below.
        ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        EXPECT_FALSE(play(*store, id, r, 99));
        EXPECT_EQ(store->problem(),
                  QStringLiteral("This match was not added to the career "
                                 "history: %1 is in use by another program.")
                      .arg(QDir::toNativeSeparators(path())));
        // The bat purchase is refused too, which is why spending is empty at the end.
        EXPECT_FALSE(store->recordBatPurchase(id, r));
        // Releasing the lock lets the next event through.
        ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    }
    EXPECT_TRUE(store->keeping());
    ASSERT_TRUE(play(*store, id, r, 27));
    EXPECT_EQ(scoresOf(store->matches(id)), (std::vector<std::int64_t>{15, 27}));
    // 15 + 27 = 42 runs, so the lost 99 left no part of itself behind.
    EXPECT_EQ(store->career(id)->runs, 42);
    EXPECT_TRUE(store->spending(id).empty());
    expectWhole();
}

// Names and lines come back byte for byte, whatever they hold.
TEST_F(HistoryTest, TextsOfAnyKindComeBackExactly)
{
    std::string megabyte;
    // Pieces of one, two and more UTF-8 bytes per character, repeated until the text reaches 1 MiB
    // (1048576 bytes).
    const std::array<std::string_view, 4> pieces = {"Ab", "é", "क्रि", "🏏"};
    for (std::size_t i = 0; megabyte.size() < (1u << 20); ++i)
        megabyte += pieces[i % pieces.size()];

    // Among these texts are ones that are not valid UTF-8, control bytes, text shaped like SQL and
    // placeholders, an empty one, and the megabyte.
    const std::vector<std::pair<const char*, std::string>> texts = {
        {"scripts",
         "रवि शास्त्री · محمد · 山田太郎 · Ζήνων · 🏏"},
        {"combining marks", "Zoe\xCC\x88 Cafe\xCC\x81"},
        {"quotes and SQL", "O'Brien \"Bob\" '); DROP TABLE careers; -- ?1 :name"},
        {"control characters", "\t\n\r\x01\x1b[31m\x1f\x7f"},
        {"not UTF-8", "\xFF\xFE\x80 Caf\xE9"},
        {"empty", ""},
        {"a megabyte", megabyte},
    };
    std::vector<CareerId> ids;
    {
        auto store = openStore();
        for (const auto& [what, text] : texts) {
            // Each home field gets its own suffix, so fields stored in the wrong place would not
            // read back as equal.
            const HomeDetails home{text, text + "1", text + "2", text + "3"};
            CareerRecord r = newRecord(home);
            r.teamName = text;
            const CareerId id = store->beginCareer(home, r);
            ASSERT_NE(id, CareerId::None) << what;
            MatchEvents events;
            // The match's report line carries the same text, so match rows are checked as well as
            // career rows.
            events.reportLine = text;
            ASSERT_TRUE(play(*store, id, r, 1, 0, events)) << what;
            ids.push_back(id);
        }
    }
    // A new store reads everything back from the file rather than from the first store's memory.
    auto store = openStore();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& [what, text] = texts[i];
        SCOPED_TRACE(what);
        const CareerSummary career = store->career(ids[i]).value();
        EXPECT_TRUE(career.home == (HomeDetails{text, text + "1", text + "2", text + "3"}));
        EXPECT_TRUE(career.team == text);
        ASSERT_EQ(store->matches(ids[i]).size(), 1u);
        EXPECT_TRUE(store->matches(ids[i])[0].reportLine == text);
    }
    // One career for each text, seven in all, with none lost and none doubled.
    EXPECT_EQ(store->hallOfFame().size(), texts.size());
    expectWhole();
}

}  // namespace
}  // namespace battenley::history::testing

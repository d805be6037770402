// SPDX-License-Identifier: GPL-3.0-or-later
// Faults of the file under a running game, each named for the player as
// SQLite reports it on a real file: a damaged index, a read-only or full
// disk, the file deleted or replaced, a newer game taking it over.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>

#include <vector>

#include "history/faults.h"
#include "history/file_identity.h"
#include "history/schema.h"
#include "support/history_fixture.h"
#include "support/scratch_file_system.h"

namespace battenley::history::testing {
namespace {

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// Qt 6.4 and later pass SQLite's extended codes on: each reads as its
// primary code's fault, listed or not.
TEST(FaultMessages, ExtendedCodesReadAsTheirPrimaryCode)
{
    const QString file = QStringLiteral("careers.sqlite");
    const std::vector<std::pair<int, QString>> cases = {
        {5, QStringLiteral("careers.sqlite is in use by another program.")},
        {517, QStringLiteral("careers.sqlite is in use by another program.")},  // BUSY_SNAPSHOT
        {264, QStringLiteral("careers.sqlite cannot be written to.")},          // READONLY_RECOVERY
        {1288, QStringLiteral("careers.sqlite cannot be written to.")},         // READONLY_CANTINIT
        {1032,
         QStringLiteral("careers.sqlite was deleted or replaced while the game was "
                        "running.")},  // READONLY_DBMOVED
        {778, QStringLiteral("careers.sqlite could not be read or written (a disk error).")},
        {3850, QStringLiteral("careers.sqlite could not be read or written (a disk error).")},
        {4874, QStringLiteral("the disk holding careers.sqlite is full.")},  // IOERR_SHMSIZE
        {779, QStringLiteral("careers.sqlite is damaged.")},                 // CORRUPT_INDEX
        {13, QStringLiteral("the disk holding careers.sqlite is full.")},
        {526, QStringLiteral("careers.sqlite cannot be opened.")},  // CANTOPEN_ISDIR
        {26, QStringLiteral("careers.sqlite is not a career history Battenley can read.")},
        {20, QStringLiteral("careers.sqlite could not be used (mismatch kind).")},
    };
    for (const auto& [code, told] : cases) {
        const QSqlError error(QStringLiteral("kind"), QStringLiteral("mismatch"),
                              QSqlError::StatementError, QString::number(code));
        EXPECT_EQ(reasonFor(error, file), told) << "code " << code;
    }
}

// Two indexes' pages swapped: every page sound, the careers' index pointing
// at rows that are not there. Found at open, the file is put aside.
TEST_F(HistoryTest, DamagedIndexFoundAtOpenIsPutAside)
{
    {
        auto store = openStore();
        CareerRecord r = newRecord();
        ASSERT_TRUE(play(*store, store->beginCareer(kRavi, r), r, 40));
    }
    {
        RawFile file(path());
        ASSERT_TRUE(file.exec(QStringLiteral("CREATE TABLE other (id INTEGER PRIMARY KEY, e)")));
        ASSERT_TRUE(file.exec(QStringLiteral("CREATE INDEX other_by_e ON other (e)")));
        ASSERT_TRUE(file.exec(QStringLiteral("INSERT INTO other VALUES (100, 0), (101, 0)")));
        const QVariant ours = file.value(
            QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = 'careers_by_ending'"));
        const QVariant theirs = file.value(
            QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = 'other_by_e'"));
        ASSERT_TRUE(file.exec(QStringLiteral("PRAGMA writable_schema = ON")));
        ASSERT_TRUE(
            file.exec(QStringLiteral(
                          "UPDATE sqlite_schema SET rootpage = ? WHERE name = 'careers_by_ending'"),
                      {theirs}));
        ASSERT_TRUE(file.exec(
            QStringLiteral("UPDATE sqlite_schema SET rootpage = ? WHERE name = 'other_by_e'"),
            {ours}));
        ASSERT_TRUE(file.exec(QStringLiteral("PRAGMA writable_schema = OFF")));
    }
    HistoryStore store(path(), clock());
    EXPECT_TRUE(store.keeping()) << store.problem().toStdString();
    EXPECT_TRUE(store.notice().contains(QStringLiteral("was damaged")))
        << store.notice().toStdString();
    EXPECT_TRUE(store.hallOfFame().empty());
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("careers.sqlite.damaged-*")}).size(),
              1);
}

// A file that passed the whole check is remembered by its stamp, so that it
// is not read through again at every start; a file changed since, even one
// whose size and modification time were put back, is checked whole.
TEST_F(HistoryTest, FileChangedSinceItLastPassedIsCheckedWholeAgain)
{
    {
        auto store = openStore();
        CareerRecord r = newRecord();
        ASSERT_TRUE(play(*store, store->beginCareer(kRavi, r), r, 40));
    }
    const auto remembered = [&] {
        QFile memory(path() + QStringLiteral(".checked"));
        const QByteArray text = memory.open(QIODevice::ReadOnly) ? memory.readAll() : QByteArray();
        return stampFromText(std::string_view(text.constData(), text.size()));
    };
    ASSERT_TRUE(remembered().has_value());
    EXPECT_EQ(remembered(), stampOf(path()));
    const QDateTime modified = QFileInfo(path()).lastModified();
    const qint64 size = QFileInfo(path()).size();
    {
        RawFile file(path());
        const QVariant ours = file.value(
            QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = 'careers_by_ending'"));
        const QVariant theirs = file.value(
            QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = 'steps_by_digest'"));
        ASSERT_TRUE(file.exec(QStringLiteral("PRAGMA writable_schema = ON")));
        ASSERT_TRUE(
            file.exec(QStringLiteral(
                          "UPDATE sqlite_schema SET rootpage = ? WHERE name = 'careers_by_ending'"),
                      {theirs}));
        ASSERT_TRUE(file.exec(
            QStringLiteral("UPDATE sqlite_schema SET rootpage = ? WHERE name = 'steps_by_digest'"),
            {ours}));
        ASSERT_TRUE(file.exec(QStringLiteral("PRAGMA writable_schema = OFF")));
    }
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(QFileInfo(path()).size(), size);
    ASSERT_EQ(QFileInfo(path()).lastModified(), modified);

    HistoryStore store(path(), clock());
    EXPECT_TRUE(store.keeping()) << store.problem().toStdString();
    EXPECT_TRUE(store.notice().contains(QStringLiteral("was damaged")))
        << store.notice().toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("careers.sqlite.damaged-*")}).size(),
              1);
}

// The stamp's text reads back as written, and nothing else reads as one.
TEST(FileStamps, TextReadsBackAndAnythingElseIsNoStamp)
{
    const FileStamp stamp{2049, 1234567, 40960, 1700000000123456789, 1700000000987654321};
    EXPECT_EQ(stampFromText(stampText(stamp)), stamp);
    std::string text = stampText(stamp);
    for (const std::string& bad : std::vector<std::string>{
             std::string(), text.substr(0, text.size() - 1),
             text.substr(0, text.size() - 1) + " 7\n", "battenley-history-checked 1 1 2 3 4\n",
             "battenley-history-checked 1 1 2 3 4 x\n", "battenley-history-checked 1 1  2 3 4 5\n",
             "other-file 1 1 2 3 4 5\n"})
        EXPECT_FALSE(stampFromText(bad).has_value()) << bad;
}

// Deleted, or another file put in its place, while a career is played: the
// next event notices before it writes, and history stops being kept with
// the reason, rather than going on into a file nobody will open again.
TEST_F(HistoryTest, FileDeletedOrReplacedWhilePlayingStopsHistoryAndSaysSo)
{
    const std::vector<std::pair<const char*, std::function<bool(const QString&)>>> cases = {
        {"deleted",
         [](const QString& p) {
             QFile::remove(p + QStringLiteral("-wal"));
             QFile::remove(p + QStringLiteral("-shm"));
             return QFile::remove(p);
         }},
        {"replaced",
         [](const QString& p) {
             const QString copy = p + QStringLiteral(".copy");
             return QFile::copy(p, copy) && QFile::rename(p, p + QStringLiteral(".old"))
                 && QFile::rename(copy, p);
         }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        const QString file = folder.filePath(QString::fromUtf8(what) + QStringLiteral(".sqlite"));
        HistoryStore store(file, clock());
        ASSERT_TRUE(store.keeping());
        CareerRecord r = newRecord();
        const CareerId id = store.beginCareer(kRavi, r);
        ASSERT_TRUE(play(store, id, r, 12));
        ASSERT_TRUE(change(file));

        EXPECT_FALSE(play(store, id, r, 30));
        EXPECT_FALSE(store.keeping());
        EXPECT_EQ(store.problem(),
                  QStringLiteral("The career history is not being kept: %1 was deleted or "
                                 "replaced while the game was running. It is kept again from "
                                 "the next time Battenley starts.")
                      .arg(native(file)));
        EXPECT_FALSE(store.recordBatPurchase(id, r));

        HistoryStore next(file, clock());
        EXPECT_TRUE(next.keeping()) << next.problem().toStdString();
        const std::vector<CareerSummary> fame = next.hallOfFame();
        if (QString::fromUtf8(what) == QStringLiteral("replaced")) {
            ASSERT_EQ(fame.size(), 1u);
            EXPECT_EQ(fame[0].runs, 12);  // nothing went into the file put aside
        } else {
            EXPECT_TRUE(fame.empty());
        }
    }
}

// A newer game brings the file forward while this one plays: this one
// never writes into it again.
TEST_F(HistoryTest, OlderGameNeverWritesIntoANewerStore)
{
    auto store = openStore();
    CareerRecord r = newRecord();
    const CareerId id = store->beginCareer(kRavi, r);
    ASSERT_TRUE(play(*store, id, r, 12));
    {
        RawFile newer(path());
        ASSERT_TRUE(newer.exec(
            QStringLiteral("PRAGMA user_version = %1").arg(schema::kCurrentVersion + 1)));
    }
    EXPECT_FALSE(play(*store, id, r, 30));
    EXPECT_FALSE(store->keeping());
    EXPECT_EQ(store->problem(),
              QStringLiteral("The career history is not being kept: %1 was "
                             "written by a newer version of Battenley.")
                  .arg(native(path())));
    RawFile file(path());
    EXPECT_EQ(file.value(QStringLiteral("SELECT count(*) FROM matches")).toInt(), 1);
}

// A disk that fills up loses the event being written, whole, and says so;
// with room again the next one is kept.
TEST_F(HistoryTest, FullDiskIsNamedAndLosesOnlyThatEvent)
{
    ScratchFileSystem disk(1024 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system to fill: " << disk.why().toStdString();
    const QString file = disk.filePath(QStringLiteral("careers.sqlite"));
    HistoryStore store(file, clock());
    ASSERT_TRUE(store.keeping()) << store.problem().toStdString();
    CareerRecord r = newRecord();
    const CareerId id = store.beginCareer(kRavi, r);
    ASSERT_TRUE(play(store, id, r, 12));

    ASSERT_TRUE(disk.fill());
    bool lost = false;
    // The write-ahead log may have room left for a few matches.
    for (int n = 0; n < 200 && !lost; ++n) {
        r.playerName.assign(2000, 'x');
        lost = !play(store, id, r, 30);
    }
    ASSERT_TRUE(lost) << "the full disk took every match";
    EXPECT_EQ(store.problem(),
              QStringLiteral("This match was not added to the career history: "
                             "the disk holding %1 is full.")
                  .arg(native(file)));
    EXPECT_TRUE(store.keeping());
    ASSERT_TRUE(disk.makeRoom());
    EXPECT_TRUE(play(store, id, r, 44));
    EXPECT_EQ(faultsIn(file), QStringList{});
}

// A history on a disk that has become read-only keeps nothing and says why.
TEST_F(HistoryTest, ReadOnlyDiskIsNamed)
{
    ScratchFileSystem disk(1024 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system to make read-only: " << disk.why().toStdString();
    const QString file = disk.filePath(QStringLiteral("careers.sqlite"));
    {
        HistoryStore store(file, clock());
        CareerRecord r = newRecord();
        ASSERT_TRUE(play(store, store.beginCareer(kRavi, r), r, 12));
    }
    ASSERT_TRUE(disk.remountReadOnly());
    HistoryStore store(file, clock());
    EXPECT_FALSE(store.keeping());
    EXPECT_EQ(store.problem(),
              QStringLiteral("The career history is not being kept: %1 cannot "
                             "be written to.")
                  .arg(native(file)));
    EXPECT_EQ(store.notice(), QString());
}

}  // namespace
}  // namespace battenley::history::testing

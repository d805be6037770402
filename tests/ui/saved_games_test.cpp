// SPDX-License-Identifier: GPL-3.0-or-later
// "Save Game" and "Load Game" through the file dialogs: the file's bytes, a
// career that comes back whole, and files and folders that cannot be used.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "support/screen_test.h"
#include "ui/shell/saved_games.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;

namespace {

// Reads the whole file, or gives the marker "<missing>" when it cannot be opened, so a file that
// was never created compares unequal to any real contents (see the check after a failed save).
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The exact first line of every saved game, quotes and CRLF included; the comparison is
// case-sensitive, so the lower-case header below is refused.
const QByteArray kHeader = "\"Battenley Save Game\"\r\n";

}  // namespace

// Each test drives the game through the fixture f: a path queued in f->dialogs.files answers the
// next file dialog, an empty queue cancels it, and every request and message box shown is recorded
// for the checks.
class SavedGamesTest : public ScreenTest {
    Q_OBJECT

    QString inFolder(const QString& name) const { return f->inFolder(name); }

    // The menu as it stands before a load that must change nothing.
    void loadFromMenu(const QString& path)
    {
        f->dialogs.files = {path};
        press(menu_design::loadGame.in(f->game.show<MenuScreen>()));
    }

private slots:
    void savedCareerComesBackWhole()
    {
        f->draws.script = {kQuietDraw};  // the first club
        StatisticsScreen& statistics =
            f->newCareer(QStringLiteral(" Ann"), QStringLiteral("Leeds, West"),
                         QStringLiteral("Yorkshire"), QString());
        // One scripted match; its 21 and 95 turn up in the saved record below, and the later
        // match's totals build on them.
        f->draws.script = {drawForScore(21, 30, 95), 0.35f, kQuietDraw};
        press(statistics_design::playNextMatch.in(statistics));
        press(match_report_design::backToStatistics.in(*f->game.find<MatchReportScreen>()));
        // Captured so the save, and later the load, can be shown to leave every field as it was.
        const QStringList before = shownFields(statistics);
        // Cleared so boxes[0] is the box from the save, not from starting the career.
        f->dialogs.boxes.clear();

        const QString path = inFolder(QStringLiteral("career.gam"));
        f->dialogs.files = {path};
        press(statistics_design::saveGame.in(statistics));

        QCOMPARE(f->dialogs.fileRequests.size(), std::size_t{1});
        const FileRequest& request = f->dialogs.fileRequests[0];
        QVERIFY(request.save);
        QCOMPARE(request.spec.title, QStringLiteral("Save Game As"));
        QCOMPARE(request.spec.proposedName, QStringLiteral("savegame.gam"));
        QCOMPARE(request.spec.defaultSuffix, QStringLiteral("gam"));
        QCOMPARE(request.spec.filters, QStringLiteral("Saved Games (*.gam);;All Files (*.*)"));
        QCOMPARE(request.spec.folder,
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QCOMPARE(f->dialogs.titles(), QStringList{"Battenley"});
        QCOMPARE(f->dialogs.boxes[0].prompt, QStringLiteral("Game saved"));
        // One header line, then one record of comma-separated quoted fields with a single unquoted
        // number, ended by CRLF; the leading space of " Ann" and the comma in "Leeds, West"
        // survive inside the quotes.
        QCOMPARE(contents(path),
                 kHeader
                     + "\" Ann\",\"21\",\"MSCA Club\",\"1\",\"21\",\"21\",\"30\",\"1500\",\"1500\","
                       "\"1\",\"1\",\"3\",\"21\",\"0\",\"0\",\"95\",0,\" Ann\",\"Leeds, West\","
                       "\"Yorkshire\",\"\",\"Level : Club\"\r\n");
        QCOMPARE(shownFields(statistics), before);
        QCOMPARE(statistics.windowTitle(), QStringLiteral("Level : Club"));
        QVERIFY(statistics.isVisible());

        // Another career's details in between; the load brings the saved ones.
        press(statistics_design::exitToMenu.in(statistics));
        press(menu_design::newGame.in(*f->game.find<MenuScreen>()));
        DetailsScreen& start = *f->game.find<DetailsScreen>();
        // A different city typed into a fresh details screen, so the load must put the saved
        // "Leeds, West" back over "York".
        details_design::cityBox.in(start)->setText(QStringLiteral("York"));
        start.close();
        f->dialogs.boxes.clear();
        bool statisticsUpWithTheBox = false;
        // Runs when the box appears, so it records whether the statistics screen was already up
        // and the menu hidden before "Game Loaded" was shown.
        f->dialogs.onBox = [&](const ShownBox&) {
            statisticsUpWithTheBox = f->shown<StatisticsScreen>() && !f->shown<MenuScreen>();
        };
        loadFromMenu(path);

        QCOMPARE(f->dialogs.fileRequests.back().spec.title, QStringLiteral("Load Saved Game"));
        QVERIFY(!f->dialogs.fileRequests.back().save);
        QCOMPARE(f->dialogs.titles(), QStringList{"Battenley"});
        QCOMPARE(f->dialogs.boxes[0].prompt, QStringLiteral("Game Loaded"));
        QVERIFY(statisticsUpWithTheBox);
        // The menu is kept, only hidden.
        QVERIFY(f->game.find<MenuScreen>() && !f->shown<MenuScreen>());
        StatisticsScreen& loaded = *f->game.find<StatisticsScreen>();
        QCOMPARE(shownFields(loaded), before);
        QCOMPARE(loaded.windowTitle(), QStringLiteral("Level : Club"));
        QVERIFY(!start.isVisible());
        // The same details screen now holds the saved details, not the ones typed after the save.
        QCOMPARE(start.details(), (HomeDetails{" Ann", "Leeds, West", "Yorkshire", ""}));

        // The career goes on from the loaded counters.
        f->draws.script = {drawForScore(10, 30, 90), kQuietDraw, kQuietDraw};
        press(statistics_design::playNextMatch.in(loaded));
        QCOMPARE(statistics_design::matchesBox.in(loaded)->text(), QStringLiteral("2"));
        QCOMPARE(statistics_design::totalScoreBox.in(loaded)->text(), QStringLiteral("31"));
        QCOMPARE(statistics_design::totalCatchesBox.in(loaded)->text(), QStringLiteral("1"));
    }

    void savingOverAFileReplacesItWhole()
    {
        const QString path = inFolder(QStringLiteral("old.gam"));
        // Bigger than any save of a new career, so a save that only wrote over the start would
        // leave some 'x' bytes behind.
        writeFile(path, QByteArray(5000, 'x'));
        StatisticsScreen& statistics = f->newCareer();
        f->dialogs.files = {path};
        press(statistics_design::saveGame.in(statistics));
        QVERIFY(contents(path).startsWith(kHeader));
        QVERIFY(!contents(path).contains('x'));
    }

    void cancelledDialogsDoNothing()
    {
        StatisticsScreen& statistics = f->newCareer();
        press(
            statistics_design::saveGame.in(statistics));  // no file queued: the dialog is cancelled
        QVERIFY(f->dialogs.boxes.empty());
        QVERIFY(QDir(f->folder.path()).isEmpty());
        QVERIFY(statistics.isVisible());

        press(statistics_design::exitToMenu.in(statistics));
        press(menu_design::loadGame.in(*f->game.find<MenuScreen>()));
        // Two requests: the save and the load, both answered by cancelling.
        QCOMPARE(f->dialogs.fileRequests.size(), std::size_t{2});
        QVERIFY(f->dialogs.boxes.empty());
        QVERIFY(f->shown<MenuScreen>());
        QVERIFY(!f->game.find<StatisticsScreen>());
    }

    // A file that is no saved game changes nothing: not the statistics, not
    // the details; the menu stays.
    void unusableFilesAreRefused_data()
    {
        // The "missing" row uses a null QByteArray, so no file is written; the "empty" row uses a
        // non-null empty one, so an empty file is written.
        QTest::addColumn<QByteArray>("bytes");  // empty name: no file at all
        // An empty prefix matches any prompt; the test then only demands that the prompt is not
        // empty.
        QTest::addColumn<QString>("prompt");    // how the box's text starts
        const QByteArray record =
            "\"Bo\",\"\",\"SPC Club\",\"\",\"\",\"0\",\"30\",\"1500\",\"0\",\"\",\"0\",\"0\",\"0\","
            "\"0\",\"0\",\"100\",0,\"Bo\",\"\",\"\",\"\",\"Level : Club\"\r\n";
        QTest::newRow("header in lower case")
            << "\"battenley save game\"\r\n" + record << "Not a valid saved game";
        QTest::newRow("empty") << QByteArray("") << "Not a valid saved game";
        // The header is intact but the record stops after 40 bytes.
        QTest::newRow("record cut short") << kHeader + record.left(40) << "";
        // The only ",0," in the record is the unquoted field, since every other 0 sits inside
        // quotes, so this replace touches that field alone.
        QTest::newRow("level no number")
            << kHeader + QByteArray(record).replace(",0,", ",x,") << "";
        QTest::newRow("missing") << QByteArray() << "The saved game ";
    }

    void unusableFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, prompt);
        const QString path = inFolder(QStringLiteral("damaged.gam"));
        // Null bytes mean the path is left absent; any other value, even empty, creates the file.
        if (!bytes.isNull())
            writeFile(path, bytes);
        loadFromMenu(path);

        QCOMPARE(f->dialogs.titles(), QStringList{"Error"});
        QVERIFY2(f->dialogs.boxes[0].prompt.startsWith(prompt),
                 qPrintable(f->dialogs.boxes[0].prompt));
        QVERIFY(!f->dialogs.boxes[0].prompt.isEmpty());
        // A refused load leaves the menu up and creates no statistics or details screen.
        QVERIFY(f->shown<MenuScreen>());
        QVERIFY(!f->game.find<StatisticsScreen>());
        QVERIFY(!f->game.find<DetailsScreen>());
    }

    void fileTooLargeIsRefusedUnread()
    {
        const QString path = inFolder(QStringLiteral("huge.gam"));
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.write(kHeader) == kHeader.size());
        // Only the file size is checked against kLargestSavedGame, so one byte over is enough, and
        // the error names the path exactly.
        QVERIFY(huge.resize(kLargestSavedGame + 1));  // sparse: nothing is written
        huge.close();
        loadFromMenu(path);
        QCOMPARE(f->dialogs.titles(), QStringList{"Error"});
        QCOMPARE(f->dialogs.boxes[0].prompt,
                 path + QStringLiteral(" is too large to be a saved game."));
        QVERIFY(f->shown<MenuScreen>());
        QVERIFY(!f->game.find<StatisticsScreen>());
    }

    // A save that cannot be written says so, and what was there stays.
    void failedSaveSaysSoAndKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("oldFile");
        // Nothing exists at the path beforehand, so afterwards the file must still be missing.
        QTest::newRow("missing folder") << QStringLiteral("no such folder/career.gam") << false;
        // A name this long leaves no room for the temporary file beside it.
        QTest::newRow("no room for the temporary file") << QString(250, QLatin1Char('n')) << true;
    }

    void failedSaveSaysSoAndKeepsTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, oldFile);
        const QString path = inFolder(name);
        // An existing file whose contents must survive the failed save unchanged.
        if (oldFile)
            writeFile(path, "the old career");
        StatisticsScreen& statistics = f->newCareer();
        const QStringList before = shownFields(statistics);
        f->dialogs.files = {path};
        press(statistics_design::saveGame.in(statistics));

        QCOMPARE(f->dialogs.titles(), QStringList{"Error"});
        QVERIFY2(f->dialogs.boxes[0].prompt.startsWith(
                     QStringLiteral("The game could not be saved to %1: ").arg(path)),
                 qPrintable(f->dialogs.boxes[0].prompt));
        // Either the old bytes are untouched or there is still no file at all.
        QCOMPARE(contents(path), oldFile ? QByteArray("the old career") : QByteArray("<missing>"));
        // Counts every file in the folder, so a temporary file left behind by the failed save
        // would fail this check.
        QCOMPARE(QDir(f->folder.path()).entryList(QDir::Files).size(), oldFile ? 1 : 0);
        // A failed save changes nothing shown, and the statistics screen stays up.
        QCOMPARE(shownFields(statistics), before);
        QVERIFY(statistics.isVisible());
    }
};

QTEST_MAIN(SavedGamesTest)
#include "saved_games_test.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Saving when the disk lets the game down. "Game saved" comes only once the
// new file is whole and in place; any failure says so in a box and leaves
// the old file byte for byte as it was, with nothing left beside it.
#include <QSaveFile>
#include <QtTest>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>

#include "save/saved_game.h"
#include "support/file_bytes.h"
#include "support/screen_test.h"
#include "ui/shell/saved_games.h"

using namespace battenley;
using namespace battenley::ui;
using namespace battenley::ui::testing;

namespace {

enum class Failure {
    Refuses,  // an error once the room is used up
    Stalls    // takes nothing more, and says nothing
};

// A save file with room for so many bytes.
class FailingSaveFile final : public QSaveFile {
public:
    FailingSaveFile(const QString& name, qint64 room, Failure failure)
        : QSaveFile(name), room_(room), failure_(failure)
    {
    }

protected:
    qint64 writeData(const char* data, qint64 len) override
    {
        const qint64 taken = std::min(len, room_);
        if (taken == 0)
            return failure_ == Failure::Refuses ? -1 : 0;
        room_ -= taken;
        return QSaveFile::writeData(data, taken);
    }

private:
    qint64 room_;
    Failure failure_;
};

// While it lives, a write of this process past `bytes` into any file fails
// (EFBIG, SIGXFSZ ignored): a disk that fills up at that byte. Root is
// bound by it too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        applied_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    bool applied() const { return applied_; }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
    bool applied_ = false;
};

const QByteArray kOldFile = "\"Battenley Save Game\"\r\n\"the old career\"\r\n";

}  // namespace

class SaveFaultsTest : public ScreenTest {
    Q_OBJECT

    // The bytes a save of this career must leave.
    QByteArray expectedFile()
    {
        const std::string bytes =
            writeSavedGame({f->game.career()->record(), f->game.find<DetailsScreen>()->details()});
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }

    // "Save Game" to `path` must be refused with a box naming the file; the
    // career on screen stays as it was.
    void expectRefusedSave(StatisticsScreen& statistics, const QString& path, const QString& where)
    {
        const QStringList before = shownFields(statistics);
        f->dialogs.boxes.clear();
        f->dialogs.files = {path};
        press(statistics_design::saveGame.in(statistics));
        QVERIFY2(f->dialogs.titles() == QStringList{"Error"}, qPrintable(where));
        const QString prompt = f->dialogs.boxes[0].prompt;
        const QString start = QStringLiteral("The game could not be saved to %1: ").arg(path);
        QVERIFY2(prompt.startsWith(start) && prompt.size() > start.size(),
                 qPrintable(where + ": " + prompt));
        QCOMPARE(shownFields(statistics), before);
        QVERIFY(statistics.isVisible());
    }

private slots:
    // The write itself fails after each byte in turn, by an error or by
    // quietly taking no more.
    void writeCutShortAtEveryByteKeepsTheOldFile()
    {
        CareerRecord record;
        record.playerName = "Ann, \"the\" opener";
        const std::string career = writeSavedGame({record, {"Ann", "Leeds", "Yorkshire", ""}});
        const QByteArray bytes(career.data(), static_cast<qsizetype>(career.size()));
        const QString path = f->inFolder(QStringLiteral("career.gam"));
        for (const Failure failure : {Failure::Refuses, Failure::Stalls}) {
            for (qint64 room = 0; room <= bytes.size(); ++room) {
                const QString where = QStringLiteral("%1 after %2 of %3 bytes")
                                          .arg(failure == Failure::Refuses ? "refused" : "stalled")
                                          .arg(room)
                                          .arg(bytes.size());
                writeBytes(path, kOldFile);
                FailingSaveFile file(path, room, failure);
                const std::optional<QString> why = writeWhole(file, bytes);
                if (room < bytes.size()) {
                    QVERIFY2(why && !why->isEmpty(), qPrintable(where + ": reported as saved"));
                    QVERIFY2(fileBytes(path) == kOldFile, qPrintable(where + ": old file changed"));
                } else {
                    QVERIFY2(!why, qPrintable(where + ": " + why.value_or(QString())));
                    QCOMPARE(fileBytes(path), bytes);
                }
                // Checked while the file object lives: the unfinished file
                // goes when the save fails, not later.
                QVERIFY2(entriesOf(f->folder.path()) == QStringList{"career.gam"},
                         qPrintable(where + ": " + entriesOf(f->folder.path()).join(", ")));
            }
        }
    }

    // "Save Game" on a disk that is full after each byte in turn.
    void diskFullAtEveryByteThroughTheScreens()
    {
        StatisticsScreen& statistics =
            f->newCareer(QStringLiteral("Ann \"Ace\""), QStringLiteral("Leeds, West"));
        const QByteArray expected = expectedFile();
        const QString path = f->inFolder(QStringLiteral("career.gam"));
        for (qsizetype room = 0; room <= expected.size(); ++room) {
            const QString where =
                QStringLiteral("disk full after %1 of %2 bytes").arg(room).arg(expected.size());
            writeBytes(path, kOldFile);
            {
                const FileSizeLimit limit(static_cast<rlim_t>(room));
                QVERIFY(limit.applied());
                if (room < expected.size()) {
                    expectRefusedSave(statistics, path, where);
                } else {
                    f->dialogs.boxes.clear();
                    f->dialogs.files = {path};
                    press(statistics_design::saveGame.in(statistics));
                }
            }
            if (room < expected.size()) {
                QVERIFY2(fileBytes(path) == kOldFile, qPrintable(where + ": old file changed"));
            } else {
                QCOMPARE(f->dialogs.titles(), QStringList{"Battenley"});
                QCOMPARE(f->dialogs.boxes[0].prompt, QStringLiteral("Game saved"));
                QCOMPARE(fileBytes(path), expected);
            }
            QVERIFY2(entriesOf(f->folder.path()) == QStringList{"career.gam"},
                     qPrintable(where + ": " + entriesOf(f->folder.path()).join(", ")));
        }
    }

    // Names the dialog can return that no file can be written to. (A folder
    // that does not exist is covered with the other saved-game tests.)
    void targetsThatCannotHoldAFile_data()
    {
        QTest::addColumn<QString>("made");    // what is there before the save
        QTest::addColumn<QString>("target");  // the name given to the save
        QTest::newRow("a folder") << QStringLiteral("career.gam/") << QStringLiteral("career.gam");
        QTest::newRow("below a file")
            << QStringLiteral("career.gam") << QStringLiteral("career.gam/inner.gam");
    }

    void targetsThatCannotHoldAFile()
    {
        QFETCH(QString, made);
        QFETCH(QString, target);
        const QString root = f->folder.path();
        if (made.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(root).mkpath(made + QStringLiteral("kept")));
            writeBytes(f->inFolder(made + QStringLiteral("kept/old.gam")), kOldFile);
        } else {
            writeBytes(f->inFolder(made), kOldFile);
        }
        const QStringList before = entriesOf(root);
        StatisticsScreen& statistics = f->newCareer();
        expectRefusedSave(statistics, f->inFolder(target),
                          QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(entriesOf(root), before);
        if (made.endsWith(QLatin1Char('/')))
            QCOMPARE(fileBytes(f->inFolder(made + QStringLiteral("kept/old.gam"))), kOldFile);
        else
            QCOMPARE(fileBytes(f->inFolder(made)), kOldFile);
    }
};

QTEST_MAIN(SaveFaultsTest)
#include "save_faults_test.moc"

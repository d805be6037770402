// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the history file: what it is (ours, fresh, older, newer, damaged
// or someone else's), moving a bad one aside, and bringing an older one
// forward version by version.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QThread>

#include <atomic>

#include "history/faults.h"
#include "history/file_identity.h"
#include "history/run_marks.h"
#include "history/schema.h"
#include "history/store_impl.h"

namespace battenley::history {
namespace {

// At start-up another copy of the game may hold the file for a while
// (carrying a long career on from a load, bringing an older file forward).
// The splash is up, so waiting costs the player little; giving up would
// cost the whole run its history.
constexpr int kOpeningBusyMs = 5000;
// Once playing, long enough to ride out another copy of the game writing,
// short enough that a file locked for good never holds up a match for long.
constexpr int kBusyTimeoutMs = 250;

}  // namespace

HistoryStore::Impl::Opened HistoryStore::Impl::fail(const QString& why)
{
    problem = kNotKept + why;
    return Opened::No;
}

void HistoryStore::Impl::open()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        problem = kNotKept
            + QStringLiteral("Qt's SQLite driver is missing "
                             "(the package libqt6sql6-sqlite).");
        return;
    }
    const QFileInfo file(path_);
    if (file.isDir()) {
        problem = kNotKept + QStringLiteral("%1 is a folder, not a file.").arg(shown(path_));
        return;
    }
    if (!QDir().mkpath(file.absolutePath())) {
        problem = kNotKept
            + QStringLiteral("the folder %1 cannot be made.").arg(shown(file.absolutePath()));
        return;
    }
    // A file put aside once is replaced by a fresh one; should that fail
    // too, the fault is not the file's.
    for (bool fresh = false;; fresh = true) {
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        const Opened opened = openFile();
        if (opened == Opened::Yes) {
            // A run that cannot show it is alive would have its careers
            // taken for left by another copy: it keeps no history at all.
            keeping = startRun();
            if (!keeping)
                close();
            return;
        }
        close();
        if (opened == Opened::No)
            return;
        if (fresh) {
            problem = kNotKept
                + QStringLiteral("a new history at %1 could not be begun.").arg(shown(path_));
            return;
        }
        if (!moveAside(opened == Opened::Foreign))
            return;
    }
}

HistoryStore::Impl::Opened HistoryStore::Impl::openFile()
{
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    db.setDatabaseName(path_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kOpeningBusyMs));
    if (!db.open())
        return fail(reasonFor(db.lastError(), path_));
    identity_ = identityOf(path_);

    // What the file is: ours (any version), fresh, or something else.
    const auto trouble = [&]() {
        switch (faultOf(failed_)) {
        case Fault::Damaged: return Opened::Damaged;
        case Fault::NotHistory: return Opened::Foreign;
        case Fault::CannotOpen:
            // SQLite says no more than this when a file's write-ahead index
            // cannot be made beside it: a read-only disk or folder.
            if (QFileInfo::exists(path_)
                && (!QFileInfo(path_).isWritable()
                    || !QFileInfo(QFileInfo(path_).absolutePath()).isWritable()))
                return fail(reasonFor(Fault::ReadOnly, path_));
            return fail(reasonFor(failed_, path_));
        default: return fail(reasonFor(failed_, path_));
        }
    };
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA foreign_keys = ON"))
        || !q.exec(QStringLiteral("SELECT (SELECT application_id FROM pragma_application_id),"
                                  " (SELECT user_version FROM pragma_user_version),"
                                  " (SELECT count(*) FROM sqlite_schema)"))
        || !q.next()) {
        failed_ = q.lastError();
        return trouble();
    }
    const int applicationId = q.value(0).toInt();
    const int version = q.value(1).toInt();
    const bool empty = q.value(2).toInt() == 0;
    q.finish();
    const bool ours = applicationId == schema::kApplicationId;
    const bool fresh = applicationId == 0 && version == 0 && empty;
    if (!ours && !fresh)
        return Opened::Foreign;
    if (version > schema::kCurrentVersion)
        return fail(writtenByNewerVersion(path_));

    // Ours in name must be ours in shape: every table its version holds.
    for (std::string_view table : schema::tablesAt(version)) {
        q.prepare(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table'"
                                 " AND name = ?"));
        q.addBindValue(QString::fromUtf8(table.data(), static_cast<qsizetype>(table.size())));
        if (!q.exec() || !q.next()) {
            failed_ = q.lastError();
            return trouble();
        }
        if (q.value(0).toInt() != 1)
            return Opened::Damaged;
        q.finish();
    }

    // The whole check, indexes against their tables too: a damaged index
    // found now puts the file aside rather than failing some later write.
    // A file just as it was when it last passed is not read through again.
    if (!passedBefore()) {
        const std::optional<FileStamp> before = settledStamp();
        if (!q.exec(QStringLiteral("PRAGMA integrity_check(1)"))) {
            failed_ = q.lastError();
            return trouble();
        }
        if (!q.next() || q.value(0).toString() != QStringLiteral("ok"))
            return Opened::Damaged;
        q.finish();
        if (before)
            rememberPassed(*before);
    }

    if (!writeAhead() || !runText(QStringLiteral("PRAGMA synchronous = NORMAL")))
        return trouble();

    for (int step = version + 1; step <= schema::kCurrentVersion; ++step) {
        // Another copy of the game may have brought the file forward since
        // its version was read: what counts is the version inside the step.
        bool done = runText(QStringLiteral("BEGIN IMMEDIATE"));
        std::optional<int> inside;
        if (done) {
            inside = versionInside();
            done = inside.has_value();
        }
        if (done && *inside > schema::kCurrentVersion) {
            runText(QStringLiteral("ROLLBACK"));
            return fail(writtenByNewerVersion(path_));
        }
        for (std::string_view sql : schema::stepTo(step)) {
            if (!done || *inside >= step)
                break;
            done = runText(QString::fromUtf8(sql.data(), static_cast<qsizetype>(sql.size())));
        }
        if (!done || !runText(QStringLiteral("COMMIT"))) {
            const QSqlError why = failed_;
            runText(QStringLiteral("ROLLBACK"));
            failed_ = why;
            return trouble();
        }
    }

    // Whether the file takes writes at all, before any event depends on it.
    if (!runText(QStringLiteral("BEGIN IMMEDIATE"))
        || !runText(QStringLiteral("DELETE FROM careers WHERE id IS NULL"))
        || !runText(QStringLiteral("COMMIT"))) {
        const QSqlError why = failed_;
        runText(QStringLiteral("ROLLBACK"));
        failed_ = why;
        return trouble();
    }
    if (!runText(QStringLiteral("PRAGMA busy_timeout = %1").arg(kBusyTimeoutMs)))
        return trouble();
    return Opened::Yes;
}

// The file's stamp when all of it is in the file itself (no write-ahead log
// holding more); nothing otherwise.
std::optional<FileStamp> HistoryStore::Impl::settledStamp() const
{
    const QFileInfo log(path_ + QStringLiteral("-wal"));
    if (log.exists() && log.size() != 0)
        return std::nullopt;
    return stampOf(path_);
}

// Whether the file is, to the nanosecond and byte, the one that last passed
// the whole check. A memory that cannot be read, or names another file or
// another state of it, is no pass.
bool HistoryStore::Impl::passedBefore() const
{
    QFile memory(checkedPath());
    if (!memory.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = memory.read(256);
    const std::optional<FileStamp> passed =
        stampFromText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    const std::optional<FileStamp> now = settledStamp();
    return passed && now && *passed == *now;
}

// Kept only when the file did not change while it was checked; otherwise
// any memory is let go.
void HistoryStore::Impl::rememberPassed(const FileStamp& before) const
{
    if (settledStamp() == before) {
        const std::string text = stampText(before);
        QSaveFile memory(checkedPath());
        if (memory.open(QIODevice::WriteOnly)
            && memory.write(text.data(), static_cast<qint64>(text.size()))
                == static_cast<qint64>(text.size())
            && memory.commit())
            return;
    }
    QFile::remove(checkedPath());
}

bool HistoryStore::Impl::wholeCheckPasses(QSqlQuery& q)
{
    const bool passes = q.exec(QStringLiteral("PRAGMA integrity_check(1)")) && q.next()
        && q.value(0).toString() == QStringLiteral("ok");
    q.finish();
    return passes;
}

// A run that wrote leaves the file checked for the next one: its log is
// moved into the file, which is then checked whole and its stamp kept.
// Another copy of the game still writing leaves it to be checked at the
// next start.
void HistoryStore::Impl::checkOnClosing()
{
    if (!QSqlDatabase::contains(connection_))
        return;
    finishAll();
    runText(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    if (passedBefore())
        return;
    const std::optional<FileStamp> before = settledStamp();
    if (!before)
        return;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (wholeCheckPasses(q))
        rememberPassed(*before);
}

HistoryStore::Impl::~Impl()
{
    if (keeping)
        checkOnClosing();
    close();
}

// SQLite asks no busy handler when the journal changes: another copy of the
// game opening a fresh file at the same moment makes it busy at once, so
// it is tried again for as long as the opening's writes would wait.
bool HistoryStore::Impl::writeAhead()
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (runText(QStringLiteral("PRAGMA journal_mode = WAL")))
            return true;
        if (faultOf(failed_) != Fault::Locked || waited.elapsed() > kOpeningBusyMs)
            return false;
        QThread::msleep(5);
    }
}

bool HistoryStore::Impl::startRun()
{
    const QString folder = runsFolder();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        problem = kNotKept
            + QStringLiteral("the folder %1, where each running copy of the game shows it is "
                             "running, cannot be made.")
                  .arg(shown(folder));
        return false;
    }
    static std::atomic<int> runsStarted{0};
    const QString name = QStringLiteral("%1-%2-%3")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch())
                             .arg(++runsStarted);
    auto lock = OwnRunMark::make(folder + QLatin1Char('/') + name + QStringLiteral(".lock"));
    if (!lock) {
        problem = kNotKept
            + QStringLiteral("this copy of the game cannot show it is running in %1.")
                  .arg(shown(folder));
        return false;
    }
    // Marks of copies that ended without a word (killed, the power cut) are
    // cleared. A copy on another computer sharing this folder cannot be
    // told from one that ended there, and the file cannot be shared across
    // computers: no history is kept until its mark is gone.
    for (const QString& other : QDir(folder).entryList({QStringLiteral("*.lock")}, QDir::Files)) {
        if (other == name + QStringLiteral(".lock"))
            continue;
        const QString markPath = folder + QLatin1Char('/') + other;
        const RunMark mark = runMarkAt(markPath);
        if (mark.state == RunMark::State::OnAnotherHost) {
            problem = kNotKept
                + QStringLiteral("Battenley on another computer (%1) is using it. If that "
                                 "computer no longer runs the game, delete %2.")
                      .arg(mark.host, shown(markPath));
            return false;
        }
    }
    runLock_ = std::move(lock);
    runName = name;
    return true;
}

// Renames the file (and its write-ahead log and index, when there) to
// "<name>.damaged-<time>", never deleting anything.
bool HistoryStore::Impl::moveAside(bool foreign)
{
    const QString stamp = now().toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
    QString aside = path_ + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo::exists(aside + QStringLiteral("-wal"));
         ++n)
        aside = path_ + QStringLiteral(".damaged-") + stamp + QStringLiteral("-%1").arg(n);

    QFile file(path_);
    if (!file.rename(aside)) {
        problem = kNotKept
            + QStringLiteral("%1 is %2 and could not be moved aside (%3).")
                  .arg(shown(path_),
                       foreign ? QStringLiteral("not a career history Battenley can read")
                               : QStringLiteral("damaged"),
                       file.errorString());
        return false;
    }
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFileInfo::exists(path_ + suffix))
            QFile::rename(path_ + suffix, aside + suffix);

    notice = QStringLiteral("%1 %2, so it was put aside as %3 and a new career history begun.")
                 .arg(shown(path_),
                      foreign ? QStringLiteral("was not a career history Battenley can read")
                              : QStringLiteral("was damaged"),
                      shown(aside));
    return true;
}
}  // namespace battenley::history

// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the history file: what it is (ours, fresh, older, newer, damaged
// or someone else's), moving a bad one aside, and bringing an older one
// forward version by version.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

#include "history/faults.h"
#include "history/schema.h"
#include "history/store_impl.h"

namespace battenley::history {
namespace {

// Long enough to ride out another copy of the game writing, short enough
// that a file locked for good never holds up a match for long.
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
            keeping = true;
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
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open())
        return fail(reasonFor(db.lastError(), path_));

    // What the file is: ours (any version), fresh, or something else.
    const auto trouble = [&]() {
        switch (faultOf(failed_)) {
        case Fault::Damaged: return Opened::Damaged;
        case Fault::NotHistory: return Opened::Foreign;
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
        return fail(
            QStringLiteral("%1 was written by a newer version of Battenley.").arg(shown(path_)));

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

    if (!q.exec(QStringLiteral("PRAGMA quick_check"))) {
        failed_ = q.lastError();
        return trouble();
    }
    if (!q.next() || q.value(0).toString() != QStringLiteral("ok"))
        return Opened::Damaged;
    q.finish();

    if (!runText(QStringLiteral("PRAGMA journal_mode = WAL"))
        || !runText(QStringLiteral("PRAGMA synchronous = NORMAL")))
        return trouble();

    for (int step = version + 1; step <= schema::kCurrentVersion; ++step) {
        bool done = runText(QStringLiteral("BEGIN IMMEDIATE"));
        for (std::string_view sql : schema::stepTo(step)) {
            if (!done)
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
    return Opened::Yes;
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

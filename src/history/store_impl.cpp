// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/store_impl.h"

#include <QSqlDatabase>

#include <atomic>

#include "history/run_marks.h"
#include "history/schema.h"
#include "history/sql_values.h"
#include "save/saved_game.h"

namespace battenley::history {
namespace {

// Each store gets its own connection name, such as "battenley-history-1", because QSqlDatabase
// looks connections up by name. The count is atomic, so stores made on different threads get
// different numbers.
std::atomic<int> connectionsMade{0};

}  // namespace

const char* const kBegin = "BEGIN IMMEDIATE";
const char* const kCommit = "COMMIT";
const char* const kRollback = "ROLLBACK";

HistoryStore::Impl::Impl(const QString& path, Clock clock)
    : path_(path),
      clock_(std::move(clock)),
      connection_(QStringLiteral("battenley-history-%1").arg(++connectionsMade))
{
    // A null clock falls back to the system's UTC time.
    if (!clock_)
        clock_ = [] { return QDateTime::currentDateTimeUtc(); };
}

QDateTime HistoryStore::Impl::now() const
{
    // An invalid time from the clock is replaced too, so every recorded time is a real one.
    const QDateTime time = clock_();
    return time.isValid() ? time : QDateTime::currentDateTimeUtc();
}

// Statements are keyed by the address of `sql`, not its text. A failed prepare leaves `ready`
// false, so the next call tries again, while the returned query still fails when run. Forward-only
// queries read each row once.
QSqlQuery& HistoryStore::Impl::query(const char* sql)
{
    auto found = queries_.find(sql);
    if (found == queries_.end()) {
        QSqlQuery fresh(QSqlDatabase::database(connection_, false));
        fresh.setForwardOnly(true);
        found = queries_.emplace(sql, Prepared{std::move(fresh), false}).first;
    }
    Prepared& statement = found->second;
    if (!statement.ready) {
        statement.ready = statement.query.prepare(QString::fromUtf8(sql));
        if (!statement.ready)
            failed_ = statement.query.lastError();
    }
    return statement.query;
}

bool HistoryStore::Impl::run(QSqlQuery& q)
{
    if (q.exec())
        return true;
    // A statement that could not be prepared keeps the reason it failed.
    if (q.lastError().isValid())
        failed_ = q.lastError();
    return false;
}

// Not cached: each call prepares and runs the text afresh.
bool HistoryStore::Impl::runText(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    if (q.exec(sql))
        return true;
    failed_ = q.lastError();
    return false;
}

// Only `problem` is set; `failed_` keeps whatever it held.
bool HistoryStore::Impl::refuse(const QString& what, const QString& why)
{
    problem = QStringLiteral("%1 was not added to the career history: %2").arg(what, why);
    return false;
}

bool HistoryStore::Impl::tipOf(std::int64_t id, QVariant& tip, std::int64_t& matchNumber)
{
    // The LEFT JOIN keeps a career with no step. Its tip comes back null, and coalesce turns its
    // missing match number into 0.
    QSqlQuery& q = query(R"sql(
SELECT c.tip_step, coalesce(s.match_number, 0)
FROM careers AS c LEFT JOIN steps AS s ON s.id = c.tip_step
WHERE c.id = :id)sql");
    q.bindValue(QStringLiteral(":id"), whole(id));
    if (!run(q))
        return false;
    const bool found = q.next();
    if (found) {
        tip = q.value(0);
        matchNumber = q.value(1).toLongLong();
    }
    q.finish();
    // For a missing career, `tip` and `matchNumber` are left as they were.
    if (!found)
        failed_ = QSqlError(QStringLiteral("no such career"), {}, QSqlError::StatementError);
    return found;
}

// The subquery gives the parent's run only when the parent is the last step of that run. For
// example, with run 10 holding steps 10, 11 and 12, a parent of 12 puts the new step in run 10. A
// parent of 11, or a null parent, gives null, and the UPDATE below makes the step its own run.
std::int64_t HistoryStore::Impl::addStep(std::int64_t career, const QVariant& parent, int kind,
                                         std::int64_t matchNumber, const QString& at,
                                         const SavedBytes& saved)
{
    // The first step after its parent carries on the parent's run; any
    // other begins its own.
    QSqlQuery& q = query(R"sql(
INSERT INTO steps (career_id, parent_id, kind, match_number, at, digest, saved_game, run)
VALUES (:career, :parent, :kind, :number, :at, :digest, :saved,
        (SELECT p.run FROM steps AS p WHERE p.id = :parent2
         AND NOT EXISTS (SELECT 1 FROM steps AS q WHERE q.run = p.run AND q.id > p.id))))sql");
    q.bindValue(QStringLiteral(":career"), whole(career));
    q.bindValue(QStringLiteral(":parent"), parent);
    q.bindValue(QStringLiteral(":parent2"), parent);
    q.bindValue(QStringLiteral(":kind"), kind);
    q.bindValue(QStringLiteral(":number"), whole(matchNumber));
    q.bindValue(QStringLiteral(":at"), at);
    q.bindValue(QStringLiteral(":digest"), saved.digest);
    q.bindValue(QStringLiteral(":saved"), saved.bytes);
    if (!run(q))
        return 0;
    const std::int64_t id = q.lastInsertId().toLongLong();
    QSqlQuery& own = query("UPDATE steps SET run = id WHERE id = :id AND run IS NULL");
    own.bindValue(QStringLiteral(":id"), whole(id));
    // Returns 0 when either statement fails.
    return run(own) ? id : 0;
}

bool HistoryStore::Impl::keepSavedGameAt(const QVariant& step, const QVariant& bytes)
{
    // With no step or no bytes there is nothing to keep, and that counts as success.
    if (step.isNull() || bytes.isNull())
        return true;
    QSqlQuery& q =
        query("UPDATE steps SET saved_game = :bytes WHERE id = :id AND saved_game IS NULL");
    q.bindValue(QStringLiteral(":bytes"), bytes);
    q.bindValue(QStringLiteral(":id"), step);
    return run(q);
}

bool HistoryStore::Impl::tipLeft(const QVariant& step)
{
    if (step.isNull())
        return true;
    // A step that is still some career's tip keeps its saved game.
    QSqlQuery& q = query(R"sql(
UPDATE steps SET saved_game = NULL
WHERE id = :id AND saved_game IS NOT NULL
  AND NOT EXISTS (SELECT 1 FROM careers WHERE tip_step = :id2))sql");
    q.bindValue(QStringLiteral(":id"), step);
    q.bindValue(QStringLiteral(":id2"), step);
    return run(q);
}

std::optional<int> HistoryStore::Impl::versionInside()
{
    QSqlQuery& q = query("SELECT user_version FROM pragma_user_version");
    if (!run(q))
        return std::nullopt;
    if (!q.next()) {
        failed_ = q.lastError();
        return std::nullopt;
    }
    const int version = q.value(0).toInt();
    q.finish();
    return version;
}

HistoryStore::Impl::Standing HistoryStore::Impl::standing()
{
    // The file at `path_` is compared with the one opened, so a file moved or replaced since
    // opening stops history being kept.
    if (identityOf(path_) != identity_) {
        keeping = false;
        problem = kNotKept + reasonFor(Fault::Moved, path_)
            + QStringLiteral(" It is kept again from the next time Battenley starts.");
        return Standing::Gone;
    }
    const std::optional<int> version = versionInside();
    if (!version)
        return Standing::Unknown;
    if (*version != schema::kCurrentVersion) {
        // Only a newer game moves the version on while this one runs.
        keeping = false;
        problem = kNotKept + writtenByNewerVersion(path_);
        return Standing::Gone;
    }
    return Standing::Ours;
}

SavedBytes savedBytesOf(const CareerRecord& record, const HomeDetails& home)
{
    const std::string bytes = writeSavedGame({record, home});
    return {HistoryStore::digestOf(bytes), bytesOf(bytes)};
}

namespace {

// The run's name a claim holds; empty for none.
QString claimant(const QVariant& claimedBy)
{
    // Handles a claim stored as blob or as SQL text.
    if (claimedBy.isNull())
        return {};
    return claimedBy.typeId() == QMetaType::QByteArray ? QString::fromUtf8(claimedBy.toByteArray())
                                                       : claimedBy.toString();
}

}  // namespace

bool HistoryStore::Impl::ownClaim(const QVariant& claimedBy) const
{
    // With no run name, no claim is ever this run's, even an empty one.
    return !runName.isEmpty() && claimant(claimedBy) == runName;
}

HistoryStore::Impl::Claim HistoryStore::Impl::claimOf(std::int64_t career)
{
    QSqlQuery& q = query("SELECT claimed_by FROM careers WHERE id = :id");
    q.bindValue(QStringLiteral(":id"), whole(career));
    if (!run(q))
        return Claim::Unknown;
    if (!q.next()) {
        q.finish();
        failed_ = QSqlError(QStringLiteral("no such career"), {}, QSqlError::StatementError);
        return Claim::Unknown;
    }
    // `finish` releases the cached statement before it is used again.
    const QString claimedBy = claimant(q.value(0));
    q.finish();
    // A career nobody claims (another copy wrongly took this run for gone
    // and marked it left) is still this run's to play on.
    return claimedBy.isEmpty() || claimedBy == runName ? Claim::Ours : Claim::Others;
}

// The claimant's name becomes a lock file under runsFolder(), for example "abc" gives
// "<path>.runs/abc.lock". Running and OnAnotherHost both count as alive.
bool HistoryStore::Impl::runAlive(const QVariant& claimedBy)
{
    const QString other = claimant(claimedBy);
    if (other.isEmpty())
        return false;
    if (other == runName)
        return true;
    // Only a run's own name makes a lock file's name.
    if (other.contains(QLatin1Char('/')) || other.contains(QLatin1Char('\\'))
        || other.startsWith(QLatin1Char('.')))
        return false;
    // A copy on another computer cannot be asked: taken as running.
    return runMarkAt(runsFolder() + QLatin1Char('/') + other + QStringLiteral(".lock")).state
        != RunMark::State::Ended;
}

void HistoryStore::Impl::finishAll()
{
    // Releases every statement's pending results; transact calls this before rolling back.
    for (auto& [sql, statement] : queries_)
        statement.query.finish();
}

void HistoryStore::Impl::close()
{
    // The cached queries go before the connection is removed, since each query still uses it.
    // Dropping `runLock_` removes this run's mark.
    queries_.clear();
    runLock_.reset();
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

}  // namespace battenley::history

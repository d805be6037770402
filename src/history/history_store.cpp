// SPDX-License-Identifier: GPL-3.0-or-later
//
// Choices the Career Book depends on:
//
// - Totals. The record's counts start again at every promotion, so a
//   career's matches, runs, catches, fifties, hundreds and high score are
//   what it came with (base_*: the record it began with, so zero for a new
//   career and the loaded statistics for one continued from a saved game the
//   store had not seen) plus its match rows on the line it is on. A match adds its own figures to
//   them in the transaction that records it; loading a saved game works them out again from the
//   rows.
//
// - Lines. Every match, bat and practice session is a step after the one
//   before it. A saved game remembers the step it was saved at (two files of
//   the same bytes are the same game: the later save names it). Loading it
//   carries the career on from that step: the steps after it are kept but
//   marked superseded, and the career's log and totals are those of the line
//   actually carried on. Loading a later saved game of the same career brings
//   its own line back the same way, so nothing is ever lost.
//
// - Left. A career the player walks away from, or one an earlier run never
//   closed, ends as left. It stays in the hall of fame; loading one of its
//   saved games carries it on and it is in progress again.
//
// - In progress belongs to this run alone: the careers begun or carried on
//   here. Any event of one puts it back in progress, should another copy of
//   the game starting meanwhile have marked it left.
//
// - Failures. A record that cannot be written is rolled back whole, the game
//   goes on, and problem() names what was lost; later events are still tried.
//
// - Durability. Write-ahead logging with synchronous=NORMAL: a killed game
//   loses nothing that was committed; a power cut may lose the last few
//   events but never damages the file.
#include "history/history_store.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>
#include <cmath>
#include <map>

#include "career/spending.h"
#include "core/convert.h"
#include "history/schema.h"

namespace battenley::history {
namespace {

// Long enough to ride out another copy of the game writing, short enough
// that a file locked for good never holds up a match for long.
constexpr int kBusyTimeoutMs = 250;

std::atomic<int> connectionsMade{0};

// Bound as a blob, so the bytes come back exactly as given. Never null: an
// empty text is still a value.
QVariant bytesOf(std::string_view text)
{
    if (text.empty())
        return QByteArray("");
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// A text column's value; a file written by hand may hold SQL text rather
// than blobs.
std::string textOf(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    return value.toString().toStdString();
}

// Bound as SQLite integers whatever the platform's long is.
QVariant whole(std::int64_t value) { return QVariant(static_cast<qlonglong>(value)); }

QVariant flag(bool value) { return QVariant(value ? 1 : 0); }

QString timeText(const QDateTime& time) { return time.toUTC().toString(Qt::ISODateWithMs); }

QDateTime timeOf(const QVariant& value)
{
    if (value.isNull())
        return {};
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

// A figure of the record as a whole number, as the game reads it.
std::int64_t wholeOf(std::string_view text)
{
    const double value = std::floor(lenientParse(text));
    constexpr double kLimit = 9.0e18;
    if (!(value > -kLimit && value < kLimit))
        return 0;
    return static_cast<std::int64_t>(value);
}

// What a failed statement means for the player.
enum class Fault { Damaged, NotHistory, Locked, ReadOnly, Full, CannotOpen, Disk, Other };

Fault faultOf(const QSqlError& error)
{
    // SQLite's primary result codes, which Qt passes on as text.
    switch (error.nativeErrorCode().toInt()) {
    case 11: return Fault::Damaged;     // SQLITE_CORRUPT
    case 26: return Fault::NotHistory;  // SQLITE_NOTADB
    case 5: return Fault::Locked;       // SQLITE_BUSY
    case 6: return Fault::Locked;       // SQLITE_LOCKED
    case 8: return Fault::ReadOnly;     // SQLITE_READONLY
    case 13: return Fault::Full;        // SQLITE_FULL
    case 14: return Fault::CannotOpen;  // SQLITE_CANTOPEN
    case 10: return Fault::Disk;        // SQLITE_IOERR
    default: return Fault::Other;
    }
}

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString reasonFor(const QSqlError& error, const QString& path)
{
    switch (faultOf(error)) {
    case Fault::Damaged: return QStringLiteral("%1 is damaged.").arg(shown(path));
    case Fault::NotHistory:
        return QStringLiteral("%1 is not a career history Battenley can read.").arg(shown(path));
    case Fault::Locked: return QStringLiteral("%1 is in use by another program.").arg(shown(path));
    case Fault::ReadOnly: return QStringLiteral("%1 cannot be written to.").arg(shown(path));
    case Fault::Full: return QStringLiteral("the disk holding %1 is full.").arg(shown(path));
    case Fault::CannotOpen: return QStringLiteral("%1 cannot be opened.").arg(shown(path));
    case Fault::Disk:
        return QStringLiteral("%1 could not be read or written (a disk error).").arg(shown(path));
    case Fault::Other: break;
    }
    return QStringLiteral("%1 could not be used (%2).").arg(shown(path), error.text());
}

const QString kNotKept = QStringLiteral("The career history is not being kept: ");

// Statements, prepared once each. A write takes the lock at once, so a
// busy file is found out before anything of the event is written.
constexpr const char* kBegin = "BEGIN IMMEDIATE";
constexpr const char* kCommit = "COMMIT";
constexpr const char* kRollback = "ROLLBACK";

constexpr const char* kInsertCareer = R"sql(
INSERT INTO careers (player_name, city, state, country, team, started_at, updated_at,
                     ending, origin, level, highest_level, skill, rating, balance,
                     base_level, base_matches, base_runs, base_catches, base_high_score,
                     base_fifties, base_hundreds,
                     matches, runs, catches, high_score, fifties, hundreds)
VALUES (:name, :city, :state, :country, :team, :started, :updated,
        0, :origin, :level, :highest, :skill, :rating, :balance,
        :base_level, :base_matches, :base_runs, :base_catches, :base_high,
        :base_fifties, :base_hundreds,
        :matches, :runs, :catches, :high, :fifties, :hundreds))sql";

constexpr const char* kTip = R"sql(
SELECT c.tip_step, coalesce(s.match_number, 0)
FROM careers AS c LEFT JOIN steps AS s ON s.id = c.tip_step
WHERE c.id = :id)sql";

constexpr const char* kInsertStep = R"sql(
INSERT INTO steps (career_id, parent_id, kind, match_number, at)
VALUES (:career, :parent, :kind, :number, :at))sql";

constexpr const char* kInsertMatch = R"sql(
INSERT INTO matches (step_id, score, catches, level, skill, rating, balance, bat_percentage,
                     report_line, promoted, new_high_score, thousand_runs, bat_worn_out, bookie)
VALUES (:step, :score, :catches, :level, :skill, :rating, :balance, :bat,
        :line, :promoted, :high, :thousand, :worn, :bookie))sql";

// A match adds its own figures to the career's totals.
constexpr const char* kAddMatch = R"sql(
UPDATE careers SET
    team = :team, updated_at = :at, level = :level, highest_level = max(highest_level, :level2),
    skill = :skill, rating = :rating, balance = :balance,
    matches = matches + 1, runs = runs + :score, catches = catches + :catches,
    high_score = max(high_score, :score2), fifties = fifties + :fifty,
    hundreds = hundreds + :hundred,
    tip_step = :step, ending = :ending, ended_at = :ended
WHERE id = :id)sql";

constexpr const char* kInsertPurchase = R"sql(
INSERT INTO purchases (step_id, price, skill, balance)
VALUES (:step, :price, :skill, :balance))sql";

constexpr const char* kInsertPractice = R"sql(
INSERT INTO practice (step_id, practice_option, price, skill_gain, skill, balance)
VALUES (:step, :option, :price, :gain, :skill, :balance))sql";

// Spending changes the career's figures and moves its line on.
constexpr const char* kAddSpending = R"sql(
UPDATE careers SET
    skill = :skill, rating = :rating, balance = :balance, updated_at = :at,
    tip_step = :step, ending = 0, ended_at = NULL
WHERE id = :id)sql";

constexpr const char* kSave = R"sql(
INSERT INTO saved_games (digest, career_id, step_id, match_number, saved_at)
VALUES (:digest, :career, :step, :number, :at)
ON CONFLICT (digest) DO UPDATE SET
    career_id = excluded.career_id, step_id = excluded.step_id,
    match_number = excluded.match_number, saved_at = excluded.saved_at)sql";

constexpr const char* kTouch = R"sql(
UPDATE careers SET updated_at = :at, ending = 0, ended_at = NULL WHERE id = :id)sql";

constexpr const char* kEnd = R"sql(
UPDATE careers SET
    team = :team, level = :level, highest_level = max(highest_level, :level2),
    skill = :skill, rating = :rating, balance = :balance,
    ending = :ending, ended_at = :at, updated_at = :at2
WHERE id = :id)sql";

constexpr const char* kFindSave = R"sql(
SELECT career_id, step_id, match_number FROM saved_games WHERE digest = :digest)sql";

constexpr const char* kSupersedeAll = R"sql(
UPDATE steps SET superseded = 1 WHERE career_id = :career AND superseded = 0)sql";

// The saved game's step and every step before it on its line.
constexpr const char* kRestoreLine = R"sql(
WITH RECURSIVE line (id) AS (
    SELECT :tip
    UNION ALL
    SELECT s.parent_id FROM steps AS s JOIN line ON s.id = line.id
    WHERE s.parent_id IS NOT NULL)
UPDATE steps SET superseded = 0 WHERE id IN (SELECT id FROM line))sql";

constexpr const char* kCarryOn = R"sql(
UPDATE careers SET
    tip_step = :tip, ending = 0, ended_at = NULL, updated_at = :at,
    team = :team, level = :level, skill = :skill, rating = :rating, balance = :balance
WHERE id = :id)sql";

// The totals worked out again from the base and the rows of the line.
constexpr const char* kRecount = R"sql(
UPDATE careers SET
    (matches, runs, catches, high_score, fifties, hundreds, highest_level) = (
        SELECT careers.base_matches + count(m.step_id),
               careers.base_runs + coalesce(sum(m.score), 0),
               careers.base_catches + coalesce(sum(m.catches), 0),
               max(careers.base_high_score, coalesce(max(m.score), careers.base_high_score)),
               careers.base_fifties + coalesce(sum(m.score >= 50), 0),
               careers.base_hundreds + coalesce(sum(m.score >= 100), 0),
               max(careers.base_level, careers.level, coalesce(max(m.level), 0))
        FROM steps AS s JOIN matches AS m ON m.step_id = s.id
        WHERE s.career_id = careers.id AND s.superseded = 0)
WHERE id = :id)sql";

constexpr const char* kOpenCareers = "SELECT id FROM careers WHERE ending = 0";

// An earlier run's career ends when it was last played.
constexpr const char* kMarkLeft = R"sql(
UPDATE careers SET ending = 6, ended_at = updated_at WHERE id = :id AND ending = 0)sql";

constexpr const char* kSummaryColumns = R"sql(
SELECT id, player_name, city, state, country, team, started_at, ended_at, ending, origin,
       level, highest_level, matches, runs, catches, high_score, fifties, hundreds,
       skill, rating, balance
FROM careers)sql";

constexpr const char* kHallOfFame = " ORDER BY runs DESC, high_score DESC, started_at, id";
constexpr const char* kOneCareer = " WHERE id = :id";

constexpr const char* kMatches = R"sql(
SELECT s.match_number, s.at, m.score, m.catches, m.level, m.skill, m.rating, m.balance,
       m.bat_percentage, m.report_line, m.promoted, m.new_high_score, m.thousand_runs,
       m.bat_worn_out, m.bookie
FROM steps AS s JOIN matches AS m ON m.step_id = s.id
WHERE s.career_id = :id AND s.superseded = 0
ORDER BY s.match_number, s.id)sql";

constexpr const char* kSpending = R"sql(
SELECT s.kind, s.match_number, s.at, coalesce(p.price, r.price), r.practice_option,
       coalesce(r.skill_gain, 0), coalesce(p.skill, r.skill), coalesce(p.balance, r.balance)
FROM steps AS s
LEFT JOIN purchases AS p ON p.step_id = s.id
LEFT JOIN practice AS r ON r.step_id = s.id
WHERE s.career_id = :id AND s.superseded = 0 AND s.kind IN (2, 3)
ORDER BY s.id)sql";

constexpr int kMatchStep = 1;
constexpr int kBatStep = 2;
constexpr int kPracticeStep = 3;

}  // namespace

class HistoryStore::Impl {
public:
    Impl(const QString& path, Clock clock)
        : path_(path),
          clock_(std::move(clock)),
          connection_(QStringLiteral("battenley-history-%1").arg(++connectionsMade))
    {
        if (!clock_)
            clock_ = [] { return QDateTime::currentDateTimeUtc(); };
    }

    ~Impl() { close(); }

    void open();

    bool keeping = false;
    QString problem;
    QString notice;
    QSet<std::int64_t> inProgress;  // careers begun or carried on in this run

    QDateTime now() const
    {
        const QDateTime time = clock_();
        return time.isValid() ? time : QDateTime::currentDateTimeUtc();
    }

    // The statement, prepared on first use (and again after a failed try).
    QSqlQuery& query(const char* sql)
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

    // Runs a prepared statement; on failure remembers why.
    bool run(QSqlQuery& q)
    {
        if (q.exec())
            return true;
        // A statement that could not be prepared keeps the reason it failed.
        if (q.lastError().isValid())
            failed_ = q.lastError();
        return false;
    }

    bool runText(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(connection_, false));
        if (q.exec(sql))
            return true;
        failed_ = q.lastError();
        return false;
    }

    // One event, all or nothing. `what` names it for the player when it
    // cannot be kept.
    template <typename Body>
    bool transact(const QString& what, Body&& body)
    {
        if (!keeping)
            return false;
        if (run(query(kBegin))) {
            if (body() && run(query(kCommit)))
                return true;
            const QSqlError why = failed_;
            finishAll();
            run(query(kRollback));
            failed_ = why;
        }
        problem = QStringLiteral("%1 was not added to the career history: %2")
                      .arg(what, reasonFor(failed_, path_));
        return false;
    }

    // A caller's mistake: nothing written, and said so.
    bool refuse(const QString& what, const QString& why)
    {
        problem = QStringLiteral("%1 was not added to the career history: %2").arg(what, why);
        return false;
    }

    // The career's last step and the number of matches on its line.
    bool tipOf(std::int64_t id, QVariant& tip, std::int64_t& matchNumber)
    {
        QSqlQuery& q = query(kTip);
        q.bindValue(QStringLiteral(":id"), whole(id));
        if (!run(q))
            return false;
        const bool found = q.next();
        if (found) {
            tip = q.value(0);
            matchNumber = q.value(1).toLongLong();
        }
        q.finish();
        if (!found)
            failed_ = QSqlError(QStringLiteral("no such career"), {}, QSqlError::StatementError);
        return found;
    }

    // A new step after the career's last one; its id, or 0.
    std::int64_t addStep(std::int64_t career, const QVariant& parent, int kind,
                         std::int64_t matchNumber, const QString& at)
    {
        QSqlQuery& q = query(kInsertStep);
        q.bindValue(QStringLiteral(":career"), whole(career));
        q.bindValue(QStringLiteral(":parent"), parent);
        q.bindValue(QStringLiteral(":kind"), kind);
        q.bindValue(QStringLiteral(":number"), whole(matchNumber));
        q.bindValue(QStringLiteral(":at"), at);
        if (!run(q))
            return 0;
        return q.lastInsertId().toLongLong();
    }

    std::int64_t insertCareer(const HomeDetails& home, const CareerRecord& record, Origin origin);

    void finishAll()
    {
        for (auto& [sql, statement] : queries_)
            statement.query.finish();
    }

    // Bats and practice take the same path: a step, its own row, the
    // career's new figures.
    template <typename Details>
    bool spend(std::int64_t career, const QString& what, int kind, const CareerRecord& after,
               Details&& details);

private:
    enum class Opened { Yes, No, Damaged, Foreign };

    Opened openFile();
    Opened fail(const QString& why);
    bool moveAside(bool foreign);
    void close();

    QString path_;
    Clock clock_;
    QString connection_;
    QSqlError failed_;
    struct Prepared {
        QSqlQuery query;
        bool ready = false;
    };
    std::map<const char*, Prepared> queries_;
};

void HistoryStore::Impl::close()
{
    queries_.clear();
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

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

std::int64_t HistoryStore::Impl::insertCareer(const HomeDetails& home, const CareerRecord& record,
                                              Origin origin)
{
    const QString at = timeText(now());
    const std::int64_t highScore = wholeOf(record.highScore.text());
    QSqlQuery& q = query(kInsertCareer);
    q.bindValue(QStringLiteral(":name"), bytesOf(home.name));
    q.bindValue(QStringLiteral(":city"), bytesOf(home.city));
    q.bindValue(QStringLiteral(":state"), bytesOf(home.state));
    q.bindValue(QStringLiteral(":country"), bytesOf(home.country));
    q.bindValue(QStringLiteral(":team"), bytesOf(record.teamName));
    q.bindValue(QStringLiteral(":started"), at);
    q.bindValue(QStringLiteral(":updated"), at);
    q.bindValue(QStringLiteral(":origin"), static_cast<int>(origin));
    q.bindValue(QStringLiteral(":level"), record.level);
    q.bindValue(QStringLiteral(":highest"), record.level);
    q.bindValue(QStringLiteral(":skill"), bytesOf(record.skill.text()));
    q.bindValue(QStringLiteral(":rating"), bytesOf(record.rating.text()));
    q.bindValue(QStringLiteral(":balance"), bytesOf(record.balance.text()));
    q.bindValue(QStringLiteral(":base_level"), record.level);
    // What the career came with counts as its first figures.
    q.bindValue(QStringLiteral(":base_matches"), record.matches.count());
    q.bindValue(QStringLiteral(":base_runs"), record.totalRuns.count());
    q.bindValue(QStringLiteral(":base_catches"), record.totalCatches.count());
    q.bindValue(QStringLiteral(":base_high"), whole(highScore));
    q.bindValue(QStringLiteral(":base_fifties"), record.fifties.count());
    q.bindValue(QStringLiteral(":base_hundreds"), record.hundreds.count());
    q.bindValue(QStringLiteral(":matches"), record.matches.count());
    q.bindValue(QStringLiteral(":runs"), record.totalRuns.count());
    q.bindValue(QStringLiteral(":catches"), record.totalCatches.count());
    q.bindValue(QStringLiteral(":high"), whole(highScore));
    q.bindValue(QStringLiteral(":fifties"), record.fifties.count());
    q.bindValue(QStringLiteral(":hundreds"), record.hundreds.count());
    if (!run(q))
        return 0;
    return q.lastInsertId().toLongLong();
}

std::optional<Ending> endingOf(PressEnd end)
{
    switch (end) {
    case PressEnd::Played: return std::nullopt;
    case PressEnd::Retired: return Ending::Retired;
    case PressEnd::NoMoneyForBat: return Ending::NoMoneyForBat;
    case PressEnd::SkillExhausted: return Ending::SkillExhausted;
    case PressEnd::Fired: return Ending::Fired;
    case PressEnd::FoundGuilty: return Ending::FoundGuilty;
    }
    return std::nullopt;
}

HistoryStore::HistoryStore(const QString& path, Clock clock)
    : impl_(std::make_unique<Impl>(path, std::move(clock)))
{
    impl_->open();
}

HistoryStore::~HistoryStore() = default;

bool HistoryStore::keeping() const { return impl_->keeping; }

QString HistoryStore::problem() const { return impl_->problem; }

QString HistoryStore::notice() const { return impl_->notice; }

void HistoryStore::acknowledgeNotice() { impl_->notice.clear(); }

int HistoryStore::markOpenCareersLeft()
{
    Impl& d = *impl_;
    int marked = 0;
    const bool done = d.transact(QStringLiteral("Closing careers an earlier run left open"), [&] {
        QSqlQuery& open = d.query(kOpenCareers);
        if (!d.run(open))
            return false;
        std::vector<std::int64_t> earlier;
        while (open.next())
            if (!d.inProgress.contains(open.value(0).toLongLong()))
                earlier.push_back(open.value(0).toLongLong());
        open.finish();
        QSqlQuery& mark = d.query(kMarkLeft);
        for (const std::int64_t id : earlier) {
            mark.bindValue(QStringLiteral(":id"), whole(id));
            if (!d.run(mark))
                return false;
        }
        marked = static_cast<int>(earlier.size());
        return true;
    });
    return done ? marked : 0;
}

CareerId HistoryStore::beginCareer(const HomeDetails& home, const CareerRecord& record)
{
    Impl& d = *impl_;
    std::int64_t id = 0;
    if (!d.transact(QStringLiteral("This new career"), [&] {
            id = d.insertCareer(home, record, Origin::New);
            return id != 0;
        }))
        return CareerId::None;
    d.inProgress.insert(id);
    return CareerId{id};
}

Continuation HistoryStore::continueSavedGame(const HomeDetails& home, const CareerRecord& loaded,
                                             const QByteArray& sha256)
{
    Impl& d = *impl_;
    const QString what = QStringLiteral("The loaded game");
    if (!d.keeping)
        return {};
    if (sha256.size() != 32) {
        d.refuse(what, QStringLiteral("its digest is not a SHA-256 digest (32 bytes)."));
        return {};
    }
    Continuation result;
    const bool done = d.transact(what, [&] {
        result = {};
        QSqlQuery& find = d.query(kFindSave);
        find.bindValue(QStringLiteral(":digest"), sha256);
        if (!d.run(find))
            return false;
        if (!find.next()) {
            // A file the store never saw: a career of its own, which the
            // file now names, so that loading it again carries that one on.
            find.finish();
            const std::int64_t id = d.insertCareer(home, loaded, Origin::ContinuedFromSavedGame);
            result.id = CareerId{id};
            if (id == 0)
                return false;
            QSqlQuery& link = d.query(kSave);
            link.bindValue(QStringLiteral(":digest"), sha256);
            link.bindValue(QStringLiteral(":career"), whole(id));
            link.bindValue(QStringLiteral(":step"), QVariant());
            link.bindValue(QStringLiteral(":number"), whole(0));
            link.bindValue(QStringLiteral(":at"), timeText(d.now()));
            return d.run(link);
        }
        const std::int64_t id = find.value(0).toLongLong();
        const QVariant tip = find.value(1);
        result = {CareerId{id}, true, find.value(2).toLongLong()};
        find.finish();

        QSqlQuery& supersede = d.query(kSupersedeAll);
        supersede.bindValue(QStringLiteral(":career"), whole(id));
        QSqlQuery& restore = d.query(kRestoreLine);
        restore.bindValue(QStringLiteral(":tip"), tip);
        QSqlQuery& carryOn = d.query(kCarryOn);
        carryOn.bindValue(QStringLiteral(":tip"), tip);
        carryOn.bindValue(QStringLiteral(":at"), timeText(d.now()));
        carryOn.bindValue(QStringLiteral(":team"), bytesOf(loaded.teamName));
        carryOn.bindValue(QStringLiteral(":level"), loaded.level);
        carryOn.bindValue(QStringLiteral(":skill"), bytesOf(loaded.skill.text()));
        carryOn.bindValue(QStringLiteral(":rating"), bytesOf(loaded.rating.text()));
        carryOn.bindValue(QStringLiteral(":balance"), bytesOf(loaded.balance.text()));
        carryOn.bindValue(QStringLiteral(":id"), whole(id));
        QSqlQuery& recount = d.query(kRecount);
        recount.bindValue(QStringLiteral(":id"), whole(id));
        return d.run(supersede) && d.run(restore) && d.run(carryOn) && d.run(recount);
    });
    if (!done)
        return {};
    d.inProgress.insert(static_cast<std::int64_t>(result.id));
    return result;
}

bool HistoryStore::recordMatch(CareerId id, const CareerRecord& after, const MatchEvents& events,
                               PressEnd end)
{
    Impl& d = *impl_;
    const QString what = QStringLiteral("This match");
    const auto career = static_cast<std::int64_t>(id);
    if (!d.keeping)
        return false;
    if (!d.inProgress.contains(career))
        return d.refuse(what, QStringLiteral("career %1 is not in progress.").arg(career));
    const std::optional<Ending> ending = endingOf(end);
    const bool done = d.transact(what, [&] {
        QVariant tip;
        std::int64_t number = 0;
        if (!d.tipOf(career, tip, number))
            return false;
        const QDateTime now = d.now();
        const QString at = timeText(now);
        const std::int64_t step = d.addStep(career, tip, kMatchStep, number + 1, at);
        if (step == 0)
            return false;
        const std::int64_t score = wholeOf(after.matchScore.text());
        const std::int64_t catches = wholeOf(after.matchCatches.text());

        QSqlQuery& match = d.query(kInsertMatch);
        match.bindValue(QStringLiteral(":step"), whole(step));
        match.bindValue(QStringLiteral(":score"), whole(score));
        match.bindValue(QStringLiteral(":catches"), whole(catches));
        match.bindValue(QStringLiteral(":level"), after.level);
        match.bindValue(QStringLiteral(":skill"), bytesOf(after.skill.text()));
        match.bindValue(QStringLiteral(":rating"), bytesOf(after.rating.text()));
        match.bindValue(QStringLiteral(":balance"), bytesOf(after.balance.text()));
        match.bindValue(QStringLiteral(":bat"), bytesOf(after.batPercentage.text()));
        match.bindValue(QStringLiteral(":line"), bytesOf(events.reportLine));
        match.bindValue(QStringLiteral(":promoted"), flag(events.promoted));
        match.bindValue(QStringLiteral(":high"), flag(events.newHighScore));
        match.bindValue(QStringLiteral(":thousand"), flag(events.thousandRuns));
        match.bindValue(QStringLiteral(":worn"), flag(events.batWornOut));
        match.bindValue(QStringLiteral(":bookie"), static_cast<int>(events.bookie));
        if (!d.run(match))
            return false;

        QSqlQuery& totals = d.query(kAddMatch);
        totals.bindValue(QStringLiteral(":team"), bytesOf(after.teamName));
        totals.bindValue(QStringLiteral(":at"), at);
        totals.bindValue(QStringLiteral(":level"), after.level);
        totals.bindValue(QStringLiteral(":level2"), after.level);
        totals.bindValue(QStringLiteral(":skill"), bytesOf(after.skill.text()));
        totals.bindValue(QStringLiteral(":rating"), bytesOf(after.rating.text()));
        totals.bindValue(QStringLiteral(":balance"), bytesOf(after.balance.text()));
        totals.bindValue(QStringLiteral(":score"), whole(score));
        totals.bindValue(QStringLiteral(":catches"), whole(catches));
        totals.bindValue(QStringLiteral(":score2"), whole(score));
        totals.bindValue(QStringLiteral(":fifty"), score >= 50 ? 1 : 0);
        totals.bindValue(QStringLiteral(":hundred"), score >= 100 ? 1 : 0);
        totals.bindValue(QStringLiteral(":step"), whole(step));
        totals.bindValue(QStringLiteral(":ending"),
                         static_cast<int>(ending.value_or(Ending::InProgress)));
        totals.bindValue(QStringLiteral(":ended"), ending ? QVariant(at) : QVariant());
        totals.bindValue(QStringLiteral(":id"), whole(career));
        return d.run(totals);
    });
    if (done && ending)
        d.inProgress.remove(career);
    return done;
}

template <typename Details>
bool HistoryStore::Impl::spend(std::int64_t career, const QString& what, int kind,
                               const CareerRecord& after, Details&& details)
{
    if (!keeping)
        return false;
    if (!inProgress.contains(career))
        return refuse(what, QStringLiteral("career %1 is not in progress.").arg(career));
    return transact(what, [&] {
        QVariant tip;
        std::int64_t number = 0;
        if (!tipOf(career, tip, number))
            return false;
        const QString at = timeText(now());
        const std::int64_t step = addStep(career, tip, kind, number, at);
        if (step == 0 || !details(step))
            return false;
        QSqlQuery& q = query(kAddSpending);
        q.bindValue(QStringLiteral(":skill"), bytesOf(after.skill.text()));
        q.bindValue(QStringLiteral(":rating"), bytesOf(after.rating.text()));
        q.bindValue(QStringLiteral(":balance"), bytesOf(after.balance.text()));
        q.bindValue(QStringLiteral(":at"), at);
        q.bindValue(QStringLiteral(":step"), whole(step));
        q.bindValue(QStringLiteral(":id"), whole(career));
        return run(q);
    });
}

bool HistoryStore::recordBatPurchase(CareerId id, const CareerRecord& after)
{
    Impl& d = *impl_;
    return d.spend(static_cast<std::int64_t>(id), QStringLiteral("This bat purchase"), kBatStep,
                   after, [&](std::int64_t step) {
                       QSqlQuery& q = d.query(kInsertPurchase);
                       q.bindValue(QStringLiteral(":step"), whole(step));
                       q.bindValue(QStringLiteral(":price"), kBatPrice);
                       q.bindValue(QStringLiteral(":skill"), bytesOf(after.skill.text()));
                       q.bindValue(QStringLiteral(":balance"), bytesOf(after.balance.text()));
                       return d.run(q);
                   });
}

bool HistoryStore::recordPractice(CareerId id, int option, const CareerRecord& after)
{
    Impl& d = *impl_;
    const QString what = QStringLiteral("This practice session");
    if (!d.keeping)
        return false;
    if (option < 0 || option >= static_cast<int>(kPracticeOptions.size()))
        return d.refuse(what, QStringLiteral("there is no practice option %1.").arg(option));
    const PracticeOption& chosen = kPracticeOptions[static_cast<std::size_t>(option)];
    return d.spend(static_cast<std::int64_t>(id), what, kPracticeStep, after,
                   [&](std::int64_t step) {
                       QSqlQuery& q = d.query(kInsertPractice);
                       q.bindValue(QStringLiteral(":step"), whole(step));
                       q.bindValue(QStringLiteral(":option"), option);
                       q.bindValue(QStringLiteral(":price"), chosen.price);
                       q.bindValue(QStringLiteral(":gain"), chosen.gain);
                       q.bindValue(QStringLiteral(":skill"), bytesOf(after.skill.text()));
                       q.bindValue(QStringLiteral(":balance"), bytesOf(after.balance.text()));
                       return d.run(q);
                   });
}

bool HistoryStore::recordSave(CareerId id, const QByteArray& sha256)
{
    Impl& d = *impl_;
    const QString what = QStringLiteral("This saved game");
    const auto career = static_cast<std::int64_t>(id);
    if (!d.keeping)
        return false;
    if (sha256.size() != 32)
        return d.refuse(what, QStringLiteral("its digest is not a SHA-256 digest (32 bytes)."));
    if (!d.inProgress.contains(career))
        return d.refuse(what, QStringLiteral("career %1 is not in progress.").arg(career));
    return d.transact(what, [&] {
        QVariant tip;
        std::int64_t number = 0;
        if (!d.tipOf(career, tip, number))
            return false;
        const QString at = timeText(d.now());
        QSqlQuery& save = d.query(kSave);
        save.bindValue(QStringLiteral(":digest"), sha256);
        save.bindValue(QStringLiteral(":career"), whole(career));
        save.bindValue(QStringLiteral(":step"), tip);
        save.bindValue(QStringLiteral(":number"), whole(number));
        save.bindValue(QStringLiteral(":at"), at);
        QSqlQuery& touch = d.query(kTouch);
        touch.bindValue(QStringLiteral(":at"), at);
        touch.bindValue(QStringLiteral(":id"), whole(career));
        return d.run(save) && d.run(touch);
    });
}

bool HistoryStore::endCareer(CareerId id, Ending ending, const CareerRecord& record)
{
    Impl& d = *impl_;
    const QString what = QStringLiteral("The end of this career");
    const auto career = static_cast<std::int64_t>(id);
    if (!d.keeping)
        return false;
    if (ending == Ending::InProgress)
        return d.refuse(what, QStringLiteral("\"in progress\" is no ending."));
    if (!d.inProgress.contains(career))
        return d.refuse(what, QStringLiteral("career %1 is not in progress.").arg(career));
    const bool done = d.transact(what, [&] {
        const QString at = timeText(d.now());
        QSqlQuery& q = d.query(kEnd);
        q.bindValue(QStringLiteral(":team"), bytesOf(record.teamName));
        q.bindValue(QStringLiteral(":level"), record.level);
        q.bindValue(QStringLiteral(":level2"), record.level);
        q.bindValue(QStringLiteral(":skill"), bytesOf(record.skill.text()));
        q.bindValue(QStringLiteral(":rating"), bytesOf(record.rating.text()));
        q.bindValue(QStringLiteral(":balance"), bytesOf(record.balance.text()));
        q.bindValue(QStringLiteral(":ending"), static_cast<int>(ending));
        q.bindValue(QStringLiteral(":at"), at);
        q.bindValue(QStringLiteral(":at2"), at);
        q.bindValue(QStringLiteral(":id"), whole(career));
        return d.run(q);
    });
    if (done)
        d.inProgress.remove(career);
    return done;
}

namespace {

CareerSummary summaryOf(const QSqlQuery& q)
{
    CareerSummary s;
    s.id = CareerId{q.value(0).toLongLong()};
    s.home = {textOf(q.value(1)), textOf(q.value(2)), textOf(q.value(3)), textOf(q.value(4))};
    s.team = textOf(q.value(5));
    s.startedAt = timeOf(q.value(6));
    s.endedAt = timeOf(q.value(7));
    s.ending = static_cast<Ending>(q.value(8).toInt());
    s.origin = static_cast<Origin>(q.value(9).toInt());
    s.level = q.value(10).toInt();
    s.highestLevel = q.value(11).toInt();
    s.matches = q.value(12).toLongLong();
    s.runs = q.value(13).toLongLong();
    s.catches = q.value(14).toLongLong();
    s.highScore = q.value(15).toLongLong();
    s.fifties = q.value(16).toLongLong();
    s.hundreds = q.value(17).toLongLong();
    s.skill = textOf(q.value(18));
    s.rating = textOf(q.value(19));
    s.balance = textOf(q.value(20));
    return s;
}

}  // namespace

std::vector<CareerSummary> HistoryStore::hallOfFame() const
{
    Impl& d = *impl_;
    std::vector<CareerSummary> careers;
    if (!d.keeping)
        return careers;
    static const std::string sql = std::string(kSummaryColumns) + kHallOfFame;
    QSqlQuery& q = d.query(sql.c_str());
    if (!d.run(q)) {
        d.problem =
            QStringLiteral("The hall of fame could not be read: %1").arg(q.lastError().text());
        return careers;
    }
    while (q.next())
        careers.push_back(summaryOf(q));
    q.finish();
    return careers;
}

std::optional<CareerSummary> HistoryStore::career(CareerId id) const
{
    Impl& d = *impl_;
    if (!d.keeping)
        return std::nullopt;
    static const std::string sql = std::string(kSummaryColumns) + kOneCareer;
    QSqlQuery& q = d.query(sql.c_str());
    q.bindValue(QStringLiteral(":id"), whole(static_cast<std::int64_t>(id)));
    if (!d.run(q)) {
        d.problem = QStringLiteral("The career could not be read: %1").arg(q.lastError().text());
        return std::nullopt;
    }
    std::optional<CareerSummary> found;
    if (q.next())
        found = summaryOf(q);
    q.finish();
    return found;
}

std::vector<MatchEntry> HistoryStore::matches(CareerId id) const
{
    Impl& d = *impl_;
    std::vector<MatchEntry> entries;
    if (!d.keeping)
        return entries;
    QSqlQuery& q = d.query(kMatches);
    q.bindValue(QStringLiteral(":id"), whole(static_cast<std::int64_t>(id)));
    if (!d.run(q)) {
        d.problem =
            QStringLiteral("The career's matches could not be read: %1").arg(q.lastError().text());
        return entries;
    }
    while (q.next()) {
        MatchEntry m;
        m.number = q.value(0).toLongLong();
        m.playedAt = timeOf(q.value(1));
        m.score = q.value(2).toLongLong();
        m.catches = q.value(3).toInt();
        m.level = q.value(4).toInt();
        m.skill = textOf(q.value(5));
        m.rating = textOf(q.value(6));
        m.balance = textOf(q.value(7));
        m.batPercentage = textOf(q.value(8));
        m.reportLine = textOf(q.value(9));
        m.promoted = q.value(10).toBool();
        m.newHighScore = q.value(11).toBool();
        m.thousandRuns = q.value(12).toBool();
        m.batWornOut = q.value(13).toBool();
        m.bookie = static_cast<MatchEvents::Bookie>(q.value(14).toInt());
        entries.push_back(std::move(m));
    }
    q.finish();
    return entries;
}

std::vector<SpendingEntry> HistoryStore::spending(CareerId id) const
{
    Impl& d = *impl_;
    std::vector<SpendingEntry> entries;
    if (!d.keeping)
        return entries;
    QSqlQuery& q = d.query(kSpending);
    q.bindValue(QStringLiteral(":id"), whole(static_cast<std::int64_t>(id)));
    if (!d.run(q)) {
        d.problem =
            QStringLiteral("The career's spending could not be read: %1").arg(q.lastError().text());
        return entries;
    }
    while (q.next()) {
        SpendingEntry e;
        e.kind = static_cast<SpendingEntry::Kind>(q.value(0).toInt());
        e.afterMatch = q.value(1).toLongLong();
        e.at = timeOf(q.value(2));
        e.price = q.value(3).toDouble();
        e.practiceOption = q.value(4).isNull() ? -1 : q.value(4).toInt();
        e.skillGain = q.value(5).toDouble();
        e.skill = textOf(q.value(6));
        e.balance = textOf(q.value(7));
        entries.push_back(std::move(e));
    }
    q.finish();
    return entries;
}

QByteArray HistoryStore::digestOf(std::string_view savedGameBytes)
{
    return QCryptographicHash::hash(
        QByteArrayView(savedGameBytes.data(), static_cast<qsizetype>(savedGameBytes.size())),
        QCryptographicHash::Sha256);
}

}  // namespace battenley::history

// Reading a career's line from a mark on, for a reader that follows play.
// Steps along a line only ever get higher ids (each is written after its
// parent), so what the line gained after a step still on it is every step of
// the line with a higher id.
namespace battenley::history {
namespace {

constexpr const char* kMarkOnLine = R"sql(
SELECT superseded FROM steps WHERE id = :mark AND career_id = :id)sql";

constexpr const char* kLineTip = R"sql(
SELECT coalesce(tip_step, 0) FROM careers WHERE id = :id)sql";

// The steps after the mark are found by their ids (the unary + keeps SQLite
// off the career's index, which would walk every step of a long career).
constexpr const char* kMatchesAfter = R"sql(
SELECT s.match_number, s.at, m.score, m.catches, m.level, m.skill, m.rating, m.balance,
       m.bat_percentage, m.report_line, m.promoted, m.new_high_score, m.thousand_runs,
       m.bat_worn_out, m.bookie
FROM steps AS s JOIN matches AS m ON m.step_id = s.id
WHERE s.id > :after AND s.id <= :tip AND +s.career_id = :id AND +s.superseded = 0
ORDER BY s.match_number, s.id)sql";

constexpr const char* kSpendingAfter = R"sql(
SELECT s.kind, s.match_number, s.at, coalesce(p.price, r.price), r.practice_option,
       coalesce(r.skill_gain, 0), coalesce(p.skill, r.skill), coalesce(p.balance, r.balance)
FROM steps AS s
LEFT JOIN purchases AS p ON p.step_id = s.id
LEFT JOIN practice AS r ON r.step_id = s.id
WHERE s.id > :after AND s.id <= :tip AND +s.career_id = :id AND +s.superseded = 0
  AND s.kind IN (2, 3)
ORDER BY s.id)sql";

MatchEntry matchRow(const QSqlQuery& q)
{
    MatchEntry m;
    m.number = q.value(0).toLongLong();
    m.playedAt = timeOf(q.value(1));
    m.score = q.value(2).toLongLong();
    m.catches = q.value(3).toInt();
    m.level = q.value(4).toInt();
    m.skill = textOf(q.value(5));
    m.rating = textOf(q.value(6));
    m.balance = textOf(q.value(7));
    m.batPercentage = textOf(q.value(8));
    m.reportLine = textOf(q.value(9));
    m.promoted = q.value(10).toBool();
    m.newHighScore = q.value(11).toBool();
    m.thousandRuns = q.value(12).toBool();
    m.batWornOut = q.value(13).toBool();
    m.bookie = static_cast<MatchEvents::Bookie>(q.value(14).toInt());
    return m;
}

SpendingEntry spendingRow(const QSqlQuery& q)
{
    SpendingEntry e;
    e.kind = static_cast<SpendingEntry::Kind>(q.value(0).toInt());
    e.afterMatch = q.value(1).toLongLong();
    e.at = timeOf(q.value(2));
    e.price = q.value(3).toDouble();
    e.practiceOption = q.value(4).isNull() ? -1 : q.value(4).toInt();
    e.skillGain = q.value(5).toDouble();
    e.skill = textOf(q.value(6));
    e.balance = textOf(q.value(7));
    return e;
}

}  // namespace

LineSince HistoryStore::lineSince(CareerId id, LineMark after) const
{
    Impl& d = *impl_;
    LineSince since;
    since.whole = after == LineMark::Start;
    if (!d.keeping)
        return since;
    const QVariant career = whole(static_cast<std::int64_t>(id));
    const auto failed = [&](const QSqlQuery& q) {
        d.problem =
            QStringLiteral("The career's matches could not be read: %1").arg(q.lastError().text());
        return LineSince{};
    };

    QSqlQuery& tip = d.query(kLineTip);
    tip.bindValue(QStringLiteral(":id"), career);
    if (!d.run(tip))
        return failed(tip);
    const qlonglong last = tip.next() ? tip.value(0).toLongLong() : 0;
    tip.finish();
    since.mark = LineMark{last};

    if (!since.whole) {
        QSqlQuery& mark = d.query(kMarkOnLine);
        mark.bindValue(QStringLiteral(":mark"), whole(static_cast<std::int64_t>(after)));
        mark.bindValue(QStringLiteral(":id"), career);
        if (!d.run(mark))
            return failed(mark);
        since.whole = !mark.next() || mark.value(0).toInt() != 0;
        mark.finish();
    }
    const QVariant from = whole(static_cast<std::int64_t>(after));

    // A whole line is read through the career's own index, a few new steps by their ids.
    QSqlQuery& matches = d.query(since.whole ? kMatches : kMatchesAfter);
    matches.bindValue(QStringLiteral(":id"), career);
    if (!since.whole) {
        matches.bindValue(QStringLiteral(":after"), from);
        matches.bindValue(QStringLiteral(":tip"), whole(last));
    }
    if (!d.run(matches))
        return failed(matches);
    while (matches.next())
        since.matches.push_back(matchRow(matches));
    matches.finish();

    QSqlQuery& spent = d.query(since.whole ? kSpending : kSpendingAfter);
    spent.bindValue(QStringLiteral(":id"), career);
    if (!since.whole) {
        spent.bindValue(QStringLiteral(":after"), from);
        spent.bindValue(QStringLiteral(":tip"), whole(last));
    }
    if (!d.run(spent))
        return failed(spent);
    while (spent.next())
        since.spending.push_back(spendingRow(spent));
    spent.finish();
    return since;
}

}  // namespace battenley::history

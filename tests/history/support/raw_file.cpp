// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/raw_file.h"

#include <QSqlError>
#include <QSqlRecord>

#include <atomic>

namespace battenley::history::testing {
namespace {

// Numbers each connection so every RawFile registers a distinct Qt connection name; the increment
// is atomic, so no two files get the same number.
std::atomic<int> opened{0};

}  // namespace

// Registers a named QSQLITE connection and passes the options through as SQLite connect options.
// When opening fails, the message is kept for lastError() and isOpen() is false, but the name
// stays registered, so close() still removes it.
RawFile::RawFile(const QString& path, const QString& options)
    : name_(QStringLiteral("raw-file-%1").arg(++opened))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(path);
    db.setConnectOptions(options);
    if (!db.open())
        error_ = db.lastError().text();
}

// Closing here unregisters the named connection, so no connection outlives its RawFile.
RawFile::~RawFile() { close(); }

void RawFile::close()
{
    // After the first close the name is no longer registered, so later calls, including the
    // destructor's, return at once.
    if (!QSqlDatabase::contains(name_))
        return;
    // Passing false fetches the handle without opening it; the temporary is destroyed at the end
    // of this statement, so no copy is alive when removeDatabase runs.
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

bool RawFile::isOpen() const
{
    return QSqlDatabase::contains(name_) && QSqlDatabase::database(name_, false).isOpen();
}

bool RawFile::exec(const QString& sql, const QVariantList& values)
{
    // Cleared first, so lastError() reports only this call.
    error_.clear();
    QSqlQuery q(QSqlDatabase::database(name_, false));
    if (!q.prepare(sql)) {
        error_ = q.lastError().text();
        return false;
    }
    // Values bind positionally to the statement's "?" placeholders in list order; a count that
    // does not match makes exec fail.
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        error_ = q.lastError().text();
        return false;
    }
    return true;
}

std::vector<QVariantList> RawFile::rows(const QString& sql, const QVariantList& values)
{
    error_.clear();
    std::vector<QVariantList> result;
    QSqlQuery q(QSqlDatabase::database(name_, false));
    // The rows are read once, front to back, so the query need not keep earlier rows.
    q.setForwardOnly(true);
    // On a failed prepare or exec the result is empty with lastError() set; callers tell a failure
    // from a query with no rows only by checking lastError().
    if (!q.prepare(sql)) {
        error_ = q.lastError().text();
        return result;
    }
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        error_ = q.lastError().text();
        return result;
    }
    while (q.next()) {
        QVariantList row;
        // record().count() is the number of result columns, so each row holds every column in
        // select order.
        for (int i = 0; i < q.record().count(); ++i)
            row.push_back(q.value(i));
        result.push_back(row);
    }
    return result;
}

QVariant RawFile::value(const QString& sql, const QVariantList& values)
{
    const std::vector<QVariantList> found = rows(sql, values);
    // Gives an invalid QVariant for a failed query, for no rows, or for a row without columns; any
    // rows or columns beyond the first are ignored.
    return found.empty() || found[0].isEmpty() ? QVariant() : found[0][0];
}

// Uses a connection of its own and returns an empty list when every check passes; a file that will
// not open gives just that one fault.
QStringList faultsIn(const QString& path)
{
    QStringList faults;
    RawFile file(path);
    if (!file.isOpen())
        return {QStringLiteral("the file does not open: ") + file.lastError()};

    // SQLite's integrity check answers with the single row "ok" when nothing is wrong; otherwise
    // only its first message is kept here.
    const QString integrity = file.value(QStringLiteral("PRAGMA integrity_check")).toString();
    if (integrity != QStringLiteral("ok"))
        faults << QStringLiteral("integrity check: ") + integrity;
    // The foreign key check returns one row for each violation, so any row at all is a fault.
    if (!file.rows(QStringLiteral("PRAGMA foreign_key_check")).empty())
        faults << QStringLiteral("rows point at rows that are not there");

    // Each check lists what breaks it; an empty list is a pass.
    const std::vector<std::pair<const char*, const char*>> checks = {
        {"a step without its own row",
         R"sql(SELECT s.id FROM steps AS s
               WHERE (s.kind = 1 AND NOT EXISTS (SELECT 1 FROM matches WHERE step_id = s.id))
                  OR (s.kind = 2 AND NOT EXISTS (SELECT 1 FROM purchases WHERE step_id = s.id))
                  OR (s.kind = 3 AND NOT EXISTS (SELECT 1 FROM practice WHERE step_id = s.id))
                  OR s.kind NOT IN (1, 2, 3))sql"},
        {"a match, bat or practice row without its step",
         R"sql(SELECT step_id FROM matches
               WHERE step_id NOT IN (SELECT id FROM steps WHERE kind = 1)
               UNION ALL SELECT step_id FROM purchases
               WHERE step_id NOT IN (SELECT id FROM steps WHERE kind = 2)
               UNION ALL SELECT step_id FROM practice
               WHERE step_id NOT IN (SELECT id FROM steps WHERE kind = 3))sql"},
        {"a career whose totals disagree with its match rows",
         R"sql(SELECT c.id FROM careers AS c
               WHERE (c.matches, c.runs, c.catches, c.high_score, c.fifties, c.hundreds)
                  IS NOT (SELECT c.base_matches + count(m.step_id),
                                 c.base_runs + coalesce(sum(m.score), 0),
                                 c.base_catches + coalesce(sum(m.catches), 0),
                                 max(c.base_high_score, coalesce(max(m.score), c.base_high_score)),
                                 c.base_fifties + coalesce(sum(m.score >= 50), 0),
                                 c.base_hundreds + coalesce(sum(m.score >= 100), 0)
                          FROM line JOIN matches AS m ON m.step_id = line.id
                          WHERE line.career = c.id))sql"},
        {"a career below a level one of its matches reached",
         R"sql(SELECT c.id FROM careers AS c JOIN line ON line.career = c.id
               JOIN matches AS m ON m.step_id = line.id
               WHERE m.level > c.highest_level)sql"},
        {"a career whose live steps are not one line ending at its last step",
         R"sql(SELECT c.id FROM careers AS c
               WHERE (SELECT count(*) FROM steps WHERE career_id = c.id AND superseded = 0)
                  != (WITH RECURSIVE line (id) AS (
                          SELECT c.tip_step WHERE c.tip_step IS NOT NULL
                          UNION ALL
                          SELECT s.parent_id FROM steps AS s JOIN line ON s.id = line.id
                          WHERE s.parent_id IS NOT NULL)
                      SELECT count(*) FROM line JOIN steps AS s ON s.id = line.id
                      WHERE s.career_id = c.id AND s.superseded = 0))sql"},
        {"a career whose line's matches are not numbered 1, 2, 3, ...",
         R"sql(SELECT line.career FROM line JOIN steps AS s ON s.id = line.id WHERE s.kind = 1
               GROUP BY line.career
               HAVING count(*) != max(s.match_number) OR count(DISTINCT s.match_number) != count(*)
                   OR min(s.match_number) != 1)sql"},
        {"a step numbered apart from its line's matches",
         R"sql(SELECT s.id FROM steps AS s LEFT JOIN steps AS p ON p.id = s.parent_id
               WHERE s.match_number != coalesce(p.match_number, 0) + (s.kind = 1))sql"},
        {"a career whose end time disagrees with its ending",
         R"sql(SELECT id FROM careers WHERE (ending = 0) != (ended_at IS NULL)
                                         OR ending NOT BETWEEN 0 AND 6)sql"},
        {"a saved game pointing at another career's step or at the wrong match",
         R"sql(SELECT g.digest FROM saved_games AS g LEFT JOIN steps AS s ON s.id = g.step_id
               WHERE (g.step_id IS NOT NULL
                      AND ((s.career_id != g.career_id
                            AND NOT EXISTS (SELECT 1 FROM line WHERE line.career = g.career_id
                                                                 AND line.id = g.step_id))
                           OR s.match_number != g.match_number))
                  OR (g.step_id IS NULL AND g.match_number != 0))sql"},
        {"a saved game kept at a step that is no line's tip",
         R"sql(SELECT id FROM steps WHERE saved_game IS NOT NULL
                                     AND id NOT IN (SELECT tip_step FROM careers
                                                    WHERE tip_step IS NOT NULL))sql"},
        {"a step in another run than its parent's that does not begin its own",
         R"sql(SELECT s.id FROM steps AS s LEFT JOIN steps AS p ON p.id = s.parent_id
               WHERE s.run IS NOT s.id AND s.run IS NOT p.run)sql"},
        {"a run whose steps do not follow each other",
         R"sql(SELECT s.id FROM steps AS s
               WHERE s.run != s.id
                 AND s.parent_id IS NOT (SELECT max(o.id) FROM steps AS o
                                          WHERE o.run = s.run AND o.id < s.id))sql"},
    };
    // Every career's line, walked back from its tip by the steps' parents.
    const QString line = QStringLiteral(
        "WITH RECURSIVE line (career, id) AS ("
        " SELECT id, tip_step FROM careers WHERE tip_step IS NOT NULL"
        " UNION ALL SELECT line.career, s.parent_id FROM line JOIN steps AS s ON s.id = line.id"
        " WHERE s.parent_id IS NOT NULL) ");
    // Each check's SQL is prefixed with the recursive "line" table, which starts at every career's
    // tip_step and follows parent_id until it is null. For example, tip 9 whose parent is 5, whose
    // parent is 2, gives line rows (career, 9), (career, 5) and (career, 2).
    for (const auto& [what, sql] : checks) {
        const std::vector<QVariantList> broken = file.rows(line + QString::fromUtf8(sql));
        // A check that cannot run, such as one naming a missing table, is reported with SQLite's
        // message and ends the loop, so the remaining checks are not run.
        if (!file.lastError().isEmpty()) {
            faults << QStringLiteral("%1: the check failed: %2")
                          .arg(QString::fromUtf8(what), file.lastError());
            break;
        }
        // Only the count and the first column of the first offending row are reported, for example
        // "a run whose steps do not follow each other (3 of them, first 17)".
        if (!broken.empty())
            faults << QStringLiteral("%1 (%2 of them, first %3)")
                          .arg(QString::fromUtf8(what))
                          .arg(broken.size())
                          .arg(broken[0][0].toString());
    }
    return faults;
}

}  // namespace battenley::history::testing

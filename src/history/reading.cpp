// SPDX-License-Identifier: GPL-3.0-or-later
// Reading for the Career Book: the hall of fame, one career, and the line
// of matches and spending a career carried on, whole or from a mark on.
//
// A line is read from its tip through the runs it goes through (schema.cpp):
// a branch's line takes in its parent's steps up to where it began. Steps
// along a line only ever get higher ids (each is written after its parent),
// so what a line gained after a step still on it is every step of the line
// with a higher id.
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "history/schema.h"
#include "history/sql_values.h"
#include "history/store_impl.h"

namespace battenley::history {
namespace {

// A career's summary, field by field: the column of the careers table it is
// read from, by name, and where it goes. A new figure for the Career Book is
// one more entry.
struct SummaryField {
    const char* name;
    void (*read)(CareerSummary& summary, const QVariant& value);
};

constexpr SummaryField kSummaryFields[] = {
    {"id", [](CareerSummary& s, const QVariant& v) { s.id = CareerId{v.toLongLong()}; }},
    {"player_name", [](CareerSummary& s, const QVariant& v) { s.home.name = textOf(v); }},
    {"city", [](CareerSummary& s, const QVariant& v) { s.home.city = textOf(v); }},
    {"state", [](CareerSummary& s, const QVariant& v) { s.home.state = textOf(v); }},
    {"country", [](CareerSummary& s, const QVariant& v) { s.home.country = textOf(v); }},
    {"team", [](CareerSummary& s, const QVariant& v) { s.team = textOf(v); }},
    {"started_at", [](CareerSummary& s, const QVariant& v) { s.startedAt = timeOf(v); }},
    {"ended_at", [](CareerSummary& s, const QVariant& v) { s.endedAt = timeOf(v); }},
    {"ending",
     [](CareerSummary& s, const QVariant& v) { s.ending = static_cast<Ending>(v.toInt()); }},
    {"origin",
     [](CareerSummary& s, const QVariant& v) { s.origin = static_cast<Origin>(v.toInt()); }},
    {"level", [](CareerSummary& s, const QVariant& v) { s.level = v.toInt(); }},
    {"highest_level", [](CareerSummary& s, const QVariant& v) { s.highestLevel = v.toInt(); }},
    {"matches", [](CareerSummary& s, const QVariant& v) { s.matches = v.toLongLong(); }},
    {"runs", [](CareerSummary& s, const QVariant& v) { s.runs = v.toLongLong(); }},
    {"catches", [](CareerSummary& s, const QVariant& v) { s.catches = v.toLongLong(); }},
    {"high_score", [](CareerSummary& s, const QVariant& v) { s.highScore = v.toLongLong(); }},
    {"fifties", [](CareerSummary& s, const QVariant& v) { s.fifties = v.toLongLong(); }},
    {"hundreds", [](CareerSummary& s, const QVariant& v) { s.hundreds = v.toLongLong(); }},
    {"bats_worn", [](CareerSummary& s, const QVariant& v) { s.batsWorn = v.toLongLong(); }},
    {"skill", [](CareerSummary& s, const QVariant& v) { s.skill = textOf(v); }},
    {"rating", [](CareerSummary& s, const QVariant& v) { s.rating = textOf(v); }},
    {"balance", [](CareerSummary& s, const QVariant& v) { s.balance = textOf(v); }},
    {"branched_from",
     [](CareerSummary& s, const QVariant& v) { s.branchedFrom = CareerId{v.toLongLong()}; }},
    {"branched_at_match",
     [](CareerSummary& s, const QVariant& v) { s.branchedAtMatch = v.toLongLong(); }},
};

// Every career's summary fields, each under its name.
std::string summaryColumns()
{
    std::string sql = "SELECT ";
    for (const SummaryField& field : kSummaryFields) {
        if (&field != &kSummaryFields[0])
            sql += ", ";
        sql += field.name;
    }
    return sql + " FROM careers";
}

constexpr const char* kHallOfFame = " ORDER BY runs DESC, high_score DESC, started_at, id";
constexpr const char* kOneCareer = " WHERE id = :id";
// The career the player left last: the one to carry on.
constexpr const char* kLatestLeft =
    "SELECT id FROM careers WHERE ending = :left ORDER BY ended_at DESC, id DESC LIMIT 1";

// A match row and a spending row, as matchOf and spendingOf read them, of
// the line `runs` (a whole career's, or what came after a mark).
#define BATTENLEY_MATCH_ROWS \
    "SELECT (SELECT base_matches FROM careers WHERE id = :career) + s.match_number, s.at," \
    " m.score, m.catches, m.level, m.skill, m.rating, m.balance, m.bat_percentage," \
    " m.report_line, m.promoted, m.new_high_score, m.thousand_runs, m.bat_worn_out, m.bookie" \
    " FROM" BATTENLEY_LINE_STEPS "JOIN matches AS m ON m.step_id = s.id"
#define BATTENLEY_SPENDING_ROWS \
    "SELECT s.kind, (SELECT base_matches FROM careers WHERE id = :career) + s.match_number," \
    " s.at, coalesce(p.price, r.price), r.practice_option, coalesce(r.skill_gain, 0)," \
    " coalesce(p.skill, r.skill), coalesce(p.balance, r.balance)" \
    " FROM" BATTENLEY_LINE_STEPS "LEFT JOIN purchases AS p ON p.step_id = s.id" \
    " LEFT JOIN practice AS r ON r.step_id = s.id WHERE s.kind IN (2, 3)"
#define BATTENLEY_CAREER_TIP "(SELECT tip_step FROM careers WHERE id = :id)"

constexpr const char* kMatches =
    BATTENLEY_RUNS_TO(BATTENLEY_CAREER_TIP) BATTENLEY_MATCH_ROWS " ORDER BY s.id";

constexpr const char* kSpending =
    BATTENLEY_RUNS_TO(BATTENLEY_CAREER_TIP) BATTENLEY_SPENDING_ROWS " ORDER BY s.id";

constexpr const char* kMatchesAfter =
    BATTENLEY_RUNS_TO_TIP BATTENLEY_MATCH_ROWS " WHERE s.id > :after ORDER BY s.id";

constexpr const char* kSpendingAfter =
    BATTENLEY_RUNS_TO_TIP BATTENLEY_SPENDING_ROWS " AND s.id > :after ORDER BY s.id";

#undef BATTENLEY_MATCH_ROWS
#undef BATTENLEY_SPENDING_ROWS
#undef BATTENLEY_CAREER_TIP

// Whether the mark is a step of the line ending at :tip.
constexpr const char* kMarkOnLine =
    BATTENLEY_RUNS_TO_TIP "SELECT 1 FROM" BATTENLEY_LINE_STEPS "WHERE s.id = :mark";

constexpr const char* kLineTip = R"sql(
SELECT coalesce(tip_step, 0) FROM careers WHERE id = :id)sql";

// A row of kMatches or kMatchesAfter.
MatchEntry matchOf(const QSqlQuery& q)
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

// A row of kSpending or kSpendingAfter.
SpendingEntry spendingOf(const QSqlQuery& q)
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

// Reads the summaries a query of summaryColumns() gives, each field by its
// name; where each stands is looked up once for the query.
class SummaryReader {
public:
    explicit SummaryReader(const QSqlQuery& q)
    {
        const QSqlRecord record = q.record();
        for (std::size_t i = 0; i < std::size(kSummaryFields); ++i)
            at_[i] = record.indexOf(QLatin1String(kSummaryFields[i].name));
        Q_ASSERT(std::find(at_.begin(), at_.end(), -1) == at_.end());
    }

    CareerSummary operator()(const QSqlQuery& q) const
    {
        CareerSummary s;
        for (std::size_t i = 0; i < std::size(kSummaryFields); ++i)
            kSummaryFields[i].read(s, q.value(at_[i]));
        return s;
    }

private:
    std::array<int, std::size(kSummaryFields)> at_{};
};
}  // namespace

// Every row one career's query gives, read into `rows`; a failure names what
// could not be read and leaves the rows read so far.
template <class Store, class Row, class ReadRow>
void readCareerRows(Store& d, const char* sql, CareerId id, const char* what, ReadRow readRow,
                    std::vector<Row>& rows)
{
    QSqlQuery& q = d.query(sql);
    q.bindValue(QStringLiteral(":id"), whole(static_cast<std::int64_t>(id)));
    q.bindValue(QStringLiteral(":career"), whole(static_cast<std::int64_t>(id)));
    if (!d.run(q)) {
        d.problem = QStringLiteral("The career's %1 could not be read: %2")
                        .arg(QLatin1String(what), q.lastError().text());
        return;
    }
    while (q.next())
        rows.push_back(readRow(q));
    q.finish();
}

std::vector<CareerSummary> HistoryStore::hallOfFame() const
{
    Impl& d = *impl_;
    std::vector<CareerSummary> careers;
    if (!d.keeping)
        return careers;
    static const std::string sql = summaryColumns() + kHallOfFame;
    QSqlQuery& q = d.query(sql.c_str());
    if (!d.run(q)) {
        d.problem =
            QStringLiteral("The hall of fame could not be read: %1").arg(q.lastError().text());
        return careers;
    }
    const SummaryReader summaryOf(q);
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
    static const std::string sql = summaryColumns() + kOneCareer;
    QSqlQuery& q = d.query(sql.c_str());
    q.bindValue(QStringLiteral(":id"), whole(static_cast<std::int64_t>(id)));
    if (!d.run(q)) {
        d.problem = QStringLiteral("The career could not be read: %1").arg(q.lastError().text());
        return std::nullopt;
    }
    std::optional<CareerSummary> found;
    if (q.next())
        found = SummaryReader(q)(q);
    q.finish();
    return found;
}

std::optional<CareerSummary> HistoryStore::latestLeft() const
{
    Impl& d = *impl_;
    if (!d.keeping)
        return std::nullopt;
    QSqlQuery& q = d.query(kLatestLeft);
    q.bindValue(QStringLiteral(":left"), static_cast<int>(Ending::Left));
    if (!d.run(q)) {
        d.problem = QStringLiteral("The career could not be read: %1").arg(q.lastError().text());
        return std::nullopt;
    }
    const std::optional<CareerId> id =
        q.next() ? std::optional(CareerId{q.value(0).toLongLong()}) : std::nullopt;
    q.finish();
    return id ? career(*id) : std::nullopt;
}

std::vector<MatchEntry> HistoryStore::matches(CareerId id) const
{
    Impl& d = *impl_;
    std::vector<MatchEntry> entries;
    if (!d.keeping)
        return entries;
    readCareerRows(d, kMatches, id, "matches", matchOf, entries);
    return entries;
}

std::vector<SpendingEntry> HistoryStore::spending(CareerId id) const
{
    Impl& d = *impl_;
    std::vector<SpendingEntry> entries;
    if (!d.keeping)
        return entries;
    readCareerRows(d, kSpending, id, "spending", spendingOf, entries);
    return entries;
}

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
        // A load may have carried the career on from before the mark.
        QSqlQuery& mark = d.query(kMarkOnLine);
        mark.bindValue(QStringLiteral(":tip"), whole(last));
        mark.bindValue(QStringLiteral(":mark"), whole(static_cast<std::int64_t>(after)));
        if (!d.run(mark))
            return failed(mark);
        since.whole = !mark.next();
        mark.finish();
    }

    const auto bind = [&](QSqlQuery& q) {
        q.bindValue(QStringLiteral(":career"), career);
        if (since.whole) {
            q.bindValue(QStringLiteral(":id"), career);
        } else {
            q.bindValue(QStringLiteral(":after"), whole(static_cast<std::int64_t>(after)));
            q.bindValue(QStringLiteral(":tip"), whole(last));
        }
    };
    QSqlQuery& matches = d.query(since.whole ? kMatches : kMatchesAfter);
    bind(matches);
    if (!d.run(matches))
        return failed(matches);
    while (matches.next())
        since.matches.push_back(matchOf(matches));
    matches.finish();

    QSqlQuery& spent = d.query(since.whole ? kSpending : kSpendingAfter);
    bind(spent);
    if (!d.run(spent))
        return failed(spent);
    while (spent.next())
        since.spending.push_back(spendingOf(spent));
    spent.finish();
    return since;
}
}  // namespace battenley::history

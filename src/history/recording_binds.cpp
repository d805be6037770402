// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/recording_binds.h"

#include "history/sql_values.h"

namespace battenley::history {

// Only the placeholders whose flag is set in `which` are bound, so a statement that names just
// some figures gets just those; skill, rating and balance go in as their shown text, passed
// through bytesOf, not as numbers.
void bindFigures(QSqlQuery& q, const CareerRecord& record, Figures which)
{
    if (which.testFlag(Figure::Team))
        q.bindValue(QStringLiteral(":team"), bytesOf(record.teamName));
    if (which.testFlag(Figure::Level))
        q.bindValue(QStringLiteral(":level"), record.level);
    if (which.testFlag(Figure::Skill))
        q.bindValue(QStringLiteral(":skill"), bytesOf(record.skill.text()));
    if (which.testFlag(Figure::Rating))
        q.bindValue(QStringLiteral(":rating"), bytesOf(record.rating.text()));
    if (which.testFlag(Figure::Balance))
        q.bindValue(QStringLiteral(":balance"), bytesOf(record.balance.text()));
}

// With no ending, :ending is InProgress, :ended null and :claim the given claim. With one, :ended
// takes `at` and :claim is null; for example, Left binds Left, `at` and null.
void bindEnding(QSqlQuery& q, std::optional<Ending> ending, const QString& at,
                const QVariant& claim)
{
    q.bindValue(QStringLiteral(":ending"), static_cast<int>(ending.value_or(Ending::InProgress)));
    q.bindValue(QStringLiteral(":ended"), ending ? QVariant(at) : QVariant());
    q.bindValue(QStringLiteral(":claim"), ending ? QVariant() : claim);
}

// The empty time is never bound, since bindEnding uses `at` only when there is an ending.
void bindInPlay(QSqlQuery& q, const QVariant& claim) { bindEnding(q, std::nullopt, {}, claim); }

// :started and :updated both take `at`, :ending is InProgress and bindFigures binds all five
// figures, so a new row starts in play under the given claim.
void bindCareerStart(QSqlQuery& q, const HomeDetails& home, const CareerRecord& record,
                     Origin origin, const QString& at, const QVariant& claim)
{
    q.bindValue(QStringLiteral(":name"), bytesOf(home.name));
    q.bindValue(QStringLiteral(":city"), bytesOf(home.city));
    q.bindValue(QStringLiteral(":state"), bytesOf(home.state));
    q.bindValue(QStringLiteral(":country"), bytesOf(home.country));
    q.bindValue(QStringLiteral(":started"), at);
    q.bindValue(QStringLiteral(":updated"), at);
    q.bindValue(QStringLiteral(":origin"), static_cast<int>(origin));
    q.bindValue(QStringLiteral(":ending"), static_cast<int>(Ending::InProgress));
    bindFigures(q, record);
    q.bindValue(QStringLiteral(":claim"), claim);
}

}  // namespace battenley::history

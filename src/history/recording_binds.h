// SPDX-License-Identifier: GPL-3.0-or-later
// What the statements that record events are given, each under the name
// every statement gives it (recording_sql.h).
#pragma once

#include <QFlags>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <optional>

#include "history/history_store.h"

namespace battenley::history {

// The figures of a career's record a row keeps.
enum class Figure {
    Team = 0x01,     // :team
    Level = 0x02,    // :level
    Skill = 0x04,    // :skill
    Rating = 0x08,   // :rating
    Balance = 0x10,  // :balance
};
Q_DECLARE_FLAGS(Figures, Figure)
Q_DECLARE_OPERATORS_FOR_FLAGS(Figures)

// Every figure a career's own row keeps.
inline constexpr Figures kCareerFigures =
    Figure::Team | Figure::Level | Figure::Skill | Figure::Rating | Figure::Balance;

// The record's figures a statement takes, as the player sees them.
void bindFigures(QSqlQuery& q, const CareerRecord& record, Figures which = kCareerFigures);

// How an event leaves the career's row: in play and claimed by this run
// (`claim`), or ended at `at` and claimed by nobody (:ending, :ended,
// :claim).
void bindEnding(QSqlQuery& q, std::optional<Ending> ending, const QString& at,
                const QVariant& claim);
// In play and claimed by this run.
void bindInPlay(QSqlQuery& q, const QVariant& claim);

// What every new career row begins with: the player, the team, the time,
// the figures the record shows, in play and claimed by this run.
void bindCareerStart(QSqlQuery& q, const HomeDetails& home, const CareerRecord& record,
                     Origin origin, const QString& at, const QVariant& claim);

}  // namespace battenley::history

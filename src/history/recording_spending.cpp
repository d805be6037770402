// SPDX-License-Identifier: GPL-3.0-or-later
// Recording money spent between matches: a new bat or a practice session.
#include <QSqlQuery>

#include "career/spending.h"
#include "history/recording_binds.h"
#include "history/recording_sql.h"
#include "history/sql_values.h"
#include "history/store_impl.h"

namespace battenley::history {

// Writes one spending step in three stages: addStep makes the step row, details adds the bat or
// practice row that points at it, and kAddSpending then moves the career's tip to that step with
// the after figures. A step of 0 or a failed details call returns false before the careers row is
// touched, so the tip never moves to a step with no row of its own.
template <typename Details>
bool HistoryStore::Impl::spend(std::int64_t career, const QString& what, const QString& wrong,
                               int kind, const CareerRecord& after, Details&& details)
{
    return writeAtTip(career, what, wrong, [&](const QVariant& tip, std::int64_t number) {
        const QString at = timeText(now());
        const std::int64_t step =
            addStep(career, tip, kind, number, at, savedGameAfter(career, after));
        if (step == 0 || !details(step))
            return false;
        QSqlQuery& q = query(sql::kAddSpending);
        // Rating goes only into the careers row; the purchase and practice rows keep just skill
        // and balance.
        bindFigures(q, after, Figure::Skill | Figure::Rating | Figure::Balance);
        q.bindValue(QStringLiteral(":at"), at);
        q.bindValue(QStringLiteral(":step"), whole(step));
        bindInPlay(q, claim());
        q.bindValue(QStringLiteral(":id"), whole(career));
        return run(q) && tipLeft(tip);
    });
}

bool HistoryStore::recordBatPurchase(CareerId id, const CareerRecord& after)
{
    Impl& d = *impl_;
    // The empty wrong message means a bat purchase carries no reason of its own to refuse.
    return d.spend(static_cast<std::int64_t>(id), QStringLiteral("This bat purchase"), {}, kBatStep,
                   after, [&](std::int64_t step) {
                       QSqlQuery& q = d.query(sql::kInsertPurchase);
                       q.bindValue(QStringLiteral(":step"), whole(step));
                       // The price is always the constant kBatPrice; skill and balance are the
                       // figures after buying.
                       q.bindValue(QStringLiteral(":price"), kBatPrice);
                       bindFigures(q, after, Figure::Skill | Figure::Balance);
                       return d.run(q);
                   });
}

bool HistoryStore::recordPractice(CareerId id, int option, const CareerRecord& after)
{
    Impl& d = *impl_;
    // Any option outside kPracticeOptions, such as -1, gives a non-empty wrong message that names
    // it, for example "there is no practice option -1."
    const bool known = option >= 0 && option < static_cast<int>(kPracticeOptions.size());
    const QString wrong =
        known ? QString() : QStringLiteral("there is no practice option %1.").arg(option);
    return d.spend(static_cast<std::int64_t>(id), QStringLiteral("This practice session"), wrong,
                   kPracticeStep, after, [&](std::int64_t step) {
                       const PracticeOption& chosen =
                           kPracticeOptions[static_cast<std::size_t>(option)];
                       QSqlQuery& q = d.query(sql::kInsertPractice);
                       q.bindValue(QStringLiteral(":step"), whole(step));
                       q.bindValue(QStringLiteral(":option"), option);
                       // The price and skill gain are copied from the chosen option's table entry.
                       q.bindValue(QStringLiteral(":price"), chosen.price);
                       q.bindValue(QStringLiteral(":gain"), chosen.gain);
                       bindFigures(q, after, Figure::Skill | Figure::Balance);
                       return d.run(q);
                   });
}

}  // namespace battenley::history

// SPDX-License-Identifier: GPL-3.0-or-later
// Recording saved games: a save links the file's digest to the career and
// step it was saved at; a load finds that link and carries the career on
// from there, or goes on beside it on a line of its own (recording.cpp says
// when).
#include <QSqlQuery>

#include "history/recording_binds.h"
#include "history/recording_sql.h"
#include "history/sql_values.h"
#include "history/store_impl.h"

namespace battenley::history {
namespace {

// What is wrong with a digest the caller gave; empty when nothing is.
QString wrongDigest(const QByteArray& sha256)
{
    if (sha256.size() == 32)
        return {};
    return QStringLiteral("its digest is not a SHA-256 digest (32 bytes).");
}

}  // namespace

bool HistoryStore::Impl::linkSave(const QVariant& digest, std::int64_t career, const QVariant& step,
                                  std::int64_t matchNumber, const QString& at, Link how)
{
    QSqlQuery& link = query(how == Link::TakeOver ? sql::kSave : sql::kSaveIfNew);
    link.bindValue(QStringLiteral(":digest"), digest);
    link.bindValue(QStringLiteral(":career"), whole(career));
    link.bindValue(QStringLiteral(":step"), step);
    link.bindValue(QStringLiteral(":number"), whole(matchNumber));
    link.bindValue(QStringLiteral(":at"), at);
    return run(link);
}

bool HistoryStore::recordSave(CareerId id, const QByteArray& sha256)
{
    Impl& d = *impl_;
    const auto career = static_cast<std::int64_t>(id);
    return d.writeAtTip(career, QStringLiteral("This saved game"), wrongDigest(sha256),
                        [&](const QVariant& tip, std::int64_t number) {
                            const QString at = timeText(d.now());
                            if (!d.linkSave(sha256, career, tip, number, at))
                                return false;
                            QSqlQuery& touch = d.query(sql::kTouch);
                            touch.bindValue(QStringLiteral(":at"), at);
                            bindInPlay(touch, d.claim());
                            touch.bindValue(QStringLiteral(":id"), whole(career));
                            return d.run(touch);
                        });
}

Continuation HistoryStore::continueSavedGame(const HomeDetails& home, const CareerRecord& loaded,
                                             const QByteArray& sha256)
{
    Impl& d = *impl_;
    const QString what = QStringLiteral("The loaded game");
    if (!d.keeping)
        return {};
    if (const QString wrong = wrongDigest(sha256); !wrong.isEmpty()) {
        d.refuse(what, wrong);
        return {};
    }
    Continuation result;
    const bool done = d.transact(what, [&] {
        result = {};
        std::optional<Impl::SavedAt> saved;
        if (!d.findSavedGame(sha256, saved))
            return false;
        if (!saved) {
            // A file the store never saw: a career of its own, which the
            // file now names, so that loading it again carries that one on.
            const std::int64_t id = d.insertCareer(home, loaded, Origin::ContinuedFromSavedGame);
            result.id = CareerId{id};
            return id != 0 && d.linkSave(sha256, id, QVariant(), 0, timeText(d.now()));
        }
        result = {CareerId{saved->career}, true, saved->matchNumber};
        const std::optional<Impl::CareerState> state = d.stateOf(saved->career);
        if (!state)
            return false;
        if (d.carriesOn(*saved, *state))
            return d.carryOn(*saved, state->tip, home, loaded);
        const std::int64_t beside = d.branch(saved->career, saved->step, home, loaded);
        if (beside == 0)
            return false;
        result.id = CareerId{beside};
        // The file stays its own career's; one the store had not linked
        // yet names the step it was found at.
        return d.linkSave(sha256, saved->career, saved->step, saved->matchNumber, timeText(d.now()),
                          Impl::Link::IfNew);
    });
    if (!done)
        return {};
    d.inProgress[static_cast<std::int64_t>(result.id)] = home;
    return result;
}

bool HistoryStore::Impl::findSavedGame(const QByteArray& sha256, std::optional<SavedAt>& found)
{
    found.reset();
    for (const char* sql : {sql::kFindSave, sql::kFindStep}) {
        QSqlQuery& q = query(sql);
        q.bindValue(QStringLiteral(":digest"), sha256);
        if (!run(q))
            return false;
        if (q.next())
            found = SavedAt{q.value(0).toLongLong(), q.value(1), q.value(2).toLongLong()};
        q.finish();
        if (found)
            return true;
    }
    return true;
}

std::optional<HistoryStore::Impl::CareerState> HistoryStore::Impl::stateOf(std::int64_t career)
{
    QSqlQuery& q = query(sql::kCareerState);
    q.bindValue(QStringLiteral(":id"), whole(career));
    if (!run(q))
        return std::nullopt;
    if (!q.next()) {
        setFailed(QSqlError(QStringLiteral("no such career"), {}, QSqlError::StatementError));
        return std::nullopt;
    }
    CareerState state{q.value(0).toInt(), q.value(1), q.value(2)};
    q.finish();
    return state;
}

bool HistoryStore::Impl::carriesOn(const SavedAt& saved, const CareerState& career)
{
    // A career that ended by the rules keeps its ending, and one that
    // another running copy of the game plays stays that copy's. One left
    // behind (by the player, or a run that ended) keeps the line it was
    // left on, resumable, unless the file was saved at its end: the game
    // carries on along a new line beside it, which the file then names.
    const bool inPlayHere = inProgress.contains(saved.career);
    const bool ownedElsewhere = career.ending == static_cast<int>(Ending::InProgress) && !inPlayHere
        && !ownClaim(career.claimedBy) && runAlive(career.claimedBy);
    const bool savedAtItsEnd = career.tip.isNull() == saved.step.isNull()
        && career.tip.toLongLong() == saved.step.toLongLong();
    const bool laterLineLeft = !inPlayHere && !savedAtItsEnd;
    return !endedByRules(career.ending) && !ownedElsewhere && !laterLineLeft;
}

std::int64_t HistoryStore::Impl::branch(std::int64_t from, const QVariant& tip,
                                        const HomeDetails& home, const CareerRecord& loaded)
{
    QSqlQuery& career = query(sql::kBranchCareer);
    bindCareerStart(career, home, loaded, Origin::ContinuedFromSavedGame, timeText(now()), claim());
    career.bindValue(QStringLiteral(":from"), whole(from));
    if (!run(career))
        return 0;
    const std::int64_t id = career.lastInsertId().toLongLong();
    QSqlQuery& setTip = query(sql::kSetTip);
    setTip.bindValue(QStringLiteral(":tip"), tip);
    setTip.bindValue(QStringLiteral(":id"), whole(id));
    QSqlQuery& branchPoint = query(sql::kSetBranchPoint);
    branchPoint.bindValue(QStringLiteral(":from"), whole(from));
    branchPoint.bindValue(QStringLiteral(":from2"), whole(from));
    branchPoint.bindValue(QStringLiteral(":tip"), tip);
    branchPoint.bindValue(QStringLiteral(":id"), whole(id));
    QSqlQuery& recount = query(sql::kRecount);
    recount.bindValue(QStringLiteral(":tip"), tip);
    recount.bindValue(QStringLiteral(":id"), whole(id));
    if (!run(setTip) || !run(branchPoint) || !keepSavedGameAt(tip, savedBytesOf(loaded, home).bytes)
        || !run(recount))
        return 0;
    return id;
}

bool HistoryStore::Impl::carryOn(const SavedAt& saved, const QVariant& leftAt,
                                 const HomeDetails& home, const CareerRecord& loaded)
{
    const QVariant& tip = saved.step;
    QSqlQuery& supersede = query(sql::kSupersedeOff);
    supersede.bindValue(QStringLiteral(":tip"), tip);
    supersede.bindValue(QStringLiteral(":career"), whole(saved.career));
    QSqlQuery& restore = query(sql::kRestoreLine);
    restore.bindValue(QStringLiteral(":tip"), tip);
    restore.bindValue(QStringLiteral(":career"), whole(saved.career));
    QSqlQuery& carry = query(sql::kCarryOn);
    carry.bindValue(QStringLiteral(":tip"), tip);
    carry.bindValue(QStringLiteral(":at"), timeText(now()));
    bindFigures(carry, loaded);
    bindInPlay(carry, claim());
    carry.bindValue(QStringLiteral(":id"), whole(saved.career));
    QSqlQuery& recount = query(sql::kRecount);
    recount.bindValue(QStringLiteral(":tip"), tip);
    recount.bindValue(QStringLiteral(":id"), whole(saved.career));
    return run(supersede) && run(restore) && run(carry)
        && keepSavedGameAt(tip, savedBytesOf(loaded, home).bytes) && tipLeft(leftAt)
        && run(recount);
}

}  // namespace battenley::history

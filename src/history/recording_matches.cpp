// SPDX-License-Identifier: GPL-3.0-or-later
// Recording a match and the answer to the bookie's call in it.
#include <QSqlQuery>

#include "history/recording_binds.h"
#include "history/recording_sql.h"
#include "history/sql_values.h"
#include "history/store_impl.h"

namespace battenley::history {

// Inside writeAtTip's single write, this adds a step for the match, inserts its match row and adds
// the match to the career's totals. If `end` gives an ending, the same update closes the row; a
// failed step rolls everything back.
bool HistoryStore::recordMatch(CareerId id, const CareerRecord& after, const MatchEvents& events,
                               PressEnd end)
{
    Impl& d = *impl_;
    const auto career = static_cast<std::int64_t>(id);
    const std::optional<Ending> ending = endingOf(end);
    const bool done = d.writeAtTip(
        career, QStringLiteral("This match"), {}, [&](const QVariant& tip, std::int64_t number) {
            const QString at = timeText(d.now());
            // The new step is numbered one past the tip, so a tip at match 7 gives step 8. It
            // keeps the saved game after this match, which is empty when the career is not in play
            // here.
            const std::int64_t step =
                d.addStep(career, tip, kMatchStep, number + 1, at, d.savedGameAfter(career, after));
            // addStep gives 0 when it could not write the step.
            if (step == 0)
                return false;
            const std::int64_t score = wholeOf(after.matchScore);
            const std::int64_t catches = wholeOf(after.matchCatches);

            QSqlQuery& match = d.query(sql::kInsertMatch);
            match.bindValue(QStringLiteral(":step"), whole(step));
            match.bindValue(QStringLiteral(":score"), whole(score));
            match.bindValue(QStringLiteral(":catches"), whole(catches));
            // The match row keeps every figure but the team.
            bindFigures(match, after,
                        Figure::Level | Figure::Skill | Figure::Rating | Figure::Balance);
            match.bindValue(QStringLiteral(":bat"), bytesOf(after.batPercentage.text()));
            match.bindValue(QStringLiteral(":line"), bytesOf(events.reportLine));
            match.bindValue(QStringLiteral(":promoted"), flag(events.promoted));
            match.bindValue(QStringLiteral(":high"), flag(events.newHighScore));
            match.bindValue(QStringLiteral(":thousand"), flag(events.thousandRuns));
            match.bindValue(QStringLiteral(":worn"), flag(events.batWornOut));
            match.bindValue(QStringLiteral(":bookie"), static_cast<int>(events.bookie));
            if (!d.run(match))
                return false;

            // The score is bound twice, under :score and :score2, because the statement names it
            // in two places. A score of 73 counts one fifty and no hundred, while 120 counts one
            // of each, so a hundred also adds a fifty.
            QSqlQuery& totals = d.query(sql::kAddMatch);
            bindFigures(totals, after);
            totals.bindValue(QStringLiteral(":level2"), after.level);
            totals.bindValue(QStringLiteral(":at"), at);
            totals.bindValue(QStringLiteral(":score"), whole(score));
            totals.bindValue(QStringLiteral(":catches"), whole(catches));
            totals.bindValue(QStringLiteral(":score2"), whole(score));
            totals.bindValue(QStringLiteral(":fifty"), score >= 50 ? 1 : 0);
            totals.bindValue(QStringLiteral(":hundred"), score >= 100 ? 1 : 0);
            totals.bindValue(QStringLiteral(":worn"), flag(events.batWornOut));
            totals.bindValue(QStringLiteral(":step"), whole(step));
            // With no ending, the row stays in play and claimed by this run; with one, it records
            // when it ended and drops the claim.
            bindEnding(totals, ending, at, d.claim());
            totals.bindValue(QStringLiteral(":id"), whole(career));
            // tipLeft runs only once the totals are written.
            return d.run(totals) && d.tipLeft(tip);
        });
    // The career leaves inProgress only when the write committed and it ended; a failed match
    // leaves it in play here.
    if (done && ending)
        d.inProgress.erase(career);
    return done;
}

bool HistoryStore::recordBookieAnswer(CareerId id, const CareerRecord& after,
                                      MatchEvents::Bookie answer, PressEnd end)
{
    Impl& d = *impl_;
    const auto career = static_cast<std::int64_t>(id);
    // Any answer but Refused or Taken gives writeAtTip a non-empty reason, and nothing is written.
    const QString wrong =
        answer == MatchEvents::Bookie::Refused || answer == MatchEvents::Bookie::Taken
        ? QString()
        : QStringLiteral("it is neither a refusal nor the money taken.");
    const std::optional<Ending> ending = endingOf(end);
    const bool done = d.writeAtTip(
        career, QStringLiteral("The answer to the bookie"), wrong,
        [&](const QVariant& tip, std::int64_t) {
            // The tip step and the Offered value pick the match row to change.
            QSqlQuery& answered = d.query(sql::kAnswerBookie);
            answered.bindValue(QStringLiteral(":bookie"), static_cast<int>(answer));
            bindFigures(answered, after, Figure::Balance);
            answered.bindValue(QStringLiteral(":step"), tip);
            answered.bindValue(QStringLiteral(":offered"),
                               static_cast<int>(MatchEvents::Bookie::Offered));
            answered.bindValue(QStringLiteral(":id"), whole(career));
            if (!d.run(answered))
                return false;
            // Anything other than exactly one changed row, for example no pending call at the tip,
            // fails the transaction as a StatementError.
            if (answered.numRowsAffected() != 1) {
                d.setFailed(QSqlError(QStringLiteral("the match of that call was not kept"), {},
                                      QSqlError::StatementError));
                return false;
            }
            // The tip step's kept game and digest become those of the game after the answer, so a
            // file saved now is known at that step.
            const SavedBytes saved = d.savedGameAfter(career, after);
            QSqlQuery& keeps = d.query(sql::kStepKeeps);
            keeps.bindValue(QStringLiteral(":bytes"), saved.bytes);
            keeps.bindValue(QStringLiteral(":digest"), saved.digest);
            keeps.bindValue(QStringLiteral(":id"), tip);
            const QString at = timeText(d.now());
            QSqlQuery& careerRow = d.query(sql::kAnswerInCareer);
            bindFigures(careerRow, after, Figure::Balance);
            careerRow.bindValue(QStringLiteral(":at"), at);
            bindEnding(careerRow, ending, at, d.claim());
            careerRow.bindValue(QStringLiteral(":id"), whole(career));
            // The tip's saved game is replaced before the career row is updated, and the row is
            // updated only if that step succeeded.
            return d.run(keeps) && d.run(careerRow);
        });
    // The career is dropped only when the write committed and the answer ended it.
    if (done && ending)
        d.inProgress.erase(career);
    return done;
}

}  // namespace battenley::history

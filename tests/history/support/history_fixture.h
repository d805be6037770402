// SPDX-License-Identifier: GPL-3.0-or-later
// A history file in a folder of its own, a clock the test sets, and careers
// played by hand.
#pragma once

#include <QDateTime>
#include <QTemporaryDir>
#include <QTimeZone>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/career_record.h"
#include "core/convert.h"
#include "doubles/record_builder.h"
#include "history/history_store.h"
#include "support/history_printers.h"
#include "support/raw_file.h"

namespace battenley::history::testing {

using battenley::testing::RecordBuilder;

inline const HomeDetails kRavi{"Ravi", "Pune", "Maharashtra", "India"};

// A new career's record, as the club screen starts it.
inline RecordBuilder newRecord(const HomeDetails& home = kRavi)
{
    return RecordBuilder().playerName(home.name).teamName("SPC Club");
}

// One match on the record, its counts moved on as a press moves them.
inline void playOn(CareerRecord& r, int score, int catches = 0)
{
    r.matchScore = integerText(score);
    r.matchCatches = integerText(catches);
    r.matches.set(r.matches.count() + 1);
    r.totalRuns.set(r.totalRuns.count() + score);
    r.totalCatches.set(r.totalCatches.count() + catches);
    if (score >= 50)
        r.fifties.set(r.fifties.count() + 1);
    if (score >= 100)
        r.hundreds.set(r.hundreds.count() + 1);
    if (score > r.highScore.lenientValue())
        r.highScore = integerText(score);
    r.balance = numberText(r.balance.lenientValue() + r.salary.lenientValue());
    r.batPercentage = integerText(static_cast<std::int64_t>(r.batPercentage.lenientValue()) - 5);
    r.rating = numberText(r.rating.lenientValue() + (score >= 20 ? 2 : -1) + catches);
    r.skill = numberText(r.skill.lenientValue() + (score >= 30 ? 1 : 0));
}

// A new team: the level's statistics start again, as enterLevel does.
inline void promote(CareerRecord& r, std::string team)
{
    ++r.level;
    r.teamName = std::move(team);
    for (NumberText* value : {&r.average, &r.rating, &r.highScore})
        *value = "0";
    for (CountedText* counted :
         {&r.matches, &r.totalRuns, &r.totalCatches, &r.fifties, &r.hundreds})
        counted->set(0);
}

class HistoryTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // What the store's clock reads; tests move it on.
    QDateTime time{QDate(2026, 12, 12), QTime(17, 20), QTimeZone::utc()};

    HistoryStore::Clock clock()
    {
        return [this] { return time; };
    }

    QString path() const { return folder.filePath(QStringLiteral("careers.sqlite")); }

    // A store on path() that is keeping history.
    std::unique_ptr<HistoryStore> openStore()
    {
        auto store = std::make_unique<HistoryStore>(path(), clock());
        EXPECT_TRUE(store->keeping()) << store->problem().toStdString();
        EXPECT_EQ(store->notice(), QString());
        return store;
    }

    // One match played and recorded; a failure tells the store's problem.
    ::testing::AssertionResult play(HistoryStore& store, CareerId id, CareerRecord& record,
                                    int score, int catches = 0, const MatchEvents& events = {},
                                    PressEnd end = PressEnd::Played)
    {
        time = time.addSecs(3600);
        playOn(record, score, catches);
        if (store.recordMatch(id, record, events, end))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << store.problem().toStdString();
    }

    void expectWhole() const { EXPECT_EQ(faultsIn(path()), QStringList{}); }
};

// The scores of the matches a career shows, in order.
inline std::vector<std::int64_t> scoresOf(const std::vector<MatchEntry>& matches)
{
    std::vector<std::int64_t> scores;
    for (const MatchEntry& m : matches)
        scores.push_back(m.score);
    return scores;
}

}  // namespace battenley::history::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// Matches played through the real statistics screen with their draws set
// out, for the tests and tools that need a career with a history.
#pragma once

#include <QTest>

#include <initializer_list>

#include "core/convert.h"
#include "support/game_fixture.h"

namespace battenley::ui::testing {

using battenley::testing::kBookie;
using battenley::testing::kGuilty;
using battenley::testing::kInnocent;
using battenley::testing::kNoBookie;
using battenley::testing::kNoCatch;
using battenley::testing::kNoPromotion;
using battenley::testing::kOneCatch;
using battenley::testing::kPromote;
using battenley::testing::kTwoCatches;

// The draw that makes the next match of `record` score `score`, with the
// skill it has and its bat after the match's wear.
inline float drawToScore(const CareerRecord& record, int score)
{
    return drawForScore(score, record.skill.lenientValue(),
                        record.batPercentage.lenientValue() - 5);
}

// Presses "Play Next Match" with `draws` set out first, drops any the press
// did not take, and goes back from the report to the statistics.
inline void playWithDraws(GameFixture& f, std::initializer_list<float> draws)
{
    StatisticsScreen* statistics = f.game.find<StatisticsScreen>();
    if (!statistics)
        return;
    f.draws.script.assign(draws);
    QTest::mouseClick(statistics_design::playNextMatch.in(*statistics), Qt::LeftButton);
    f.draws.script.clear();
    if (MatchReportScreen* report = f.game.find<MatchReportScreen>(); report && report->isVisible())
        QTest::mouseClick(match_report_design::backToStatistics.in(*report), Qt::LeftButton);
}

// A match of `score` runs with no catch and no bookie; promoted when
// `promote` and a promotion is due. (Without a promotion due, the third draw
// is the bookie's, and neither value calls one.)
inline void playScore(GameFixture& f, int score, bool promote = false)
{
    const StatisticsScreen* statistics = f.game.find<StatisticsScreen>();
    if (!statistics)
        return;
    playWithDraws(f,
                  {drawToScore(f.game.career()->record(), score), kNoCatch,
                   promote ? kPromote : kNoPromotion, kNoBookie});
}

// "Buy New Bat", then "Buy" in the store.
inline void buyBat(GameFixture& f)
{
    QTest::mouseClick(statistics_design::buyNewBat.in(*f.game.find<StatisticsScreen>()),
                      Qt::LeftButton);
    if (BatStoreScreen* store = f.game.find<BatStoreScreen>())
        QTest::mouseClick(bat_store_design::buy.in(*store), Qt::LeftButton);
}

}  // namespace battenley::ui::testing

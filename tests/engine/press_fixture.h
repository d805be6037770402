// SPDX-License-Identifier: GPL-3.0-or-later
// A career at the press of "Play &Next Match", with scripted chance.
#pragma once

#include <gtest/gtest.h>

#include "core/career_record.h"
#include "core/convert.h"
#include "doubles/draws.h"
#include "doubles/fake_player_view.h"
#include "doubles/record_builder.h"
#include "doubles/scripted_random.h"
#include "match/press.h"

namespace battenley::testing {

class PressTest : public ::testing::Test {
protected:
    CareerRecord record = RecordBuilder().playerName("Ravi").teamName("SPC Club");
    HomeDetails home{"Ravi", "Pune", "Maharashtra", "India"};
    CareerRun run;
    FakePlayerView view;
    ScriptedRandom random;
    MatchEvents events;  // what the last press told of its match

    PressTest() { view.watched = &record; }

    // The score draw that gives `score` with the record's skill and the bat
    // as it will be after this match's wear.
    float drawFor(double score) const
    {
        return drawForScore(score, record.skill.strictValue().value(),
                            record.batPercentage.strictValue().value() - 5);
    }

    PressEnd play(std::initializer_list<float> draws)
    {
        random.script.assign(draws);
        PressContext context{random, view, home, run};
        const PressEnd end = playNextMatch(record, context);
        events = context.events;
        EXPECT_TRUE(random.script.empty())
            << random.script.size() << " scripted draws were not used";
        return end;
    }

    // Forgets what the view saw, and keeps watching the record.
    void freshView()
    {
        view = FakePlayerView{};
        view.watched = &record;
    }
};

}  // namespace battenley::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// Careers recorded in a real history store for the benchmarks that read or
// resume them: each match's score from the career's seed, its events from
// the benchmark.
#pragma once

#include "bench_careers.h"
#include "history/history_store.h"

namespace battenley::bench {

// A new career's record, as the details screen leaves it.
inline CareerRecord startingRecord()
{
    CareerRecord record;
    record.playerName = kHome.name;
    record.teamName = "SPC Club";
    return record;
}

// The score of match `m` of the career seeded `seed`.
inline int scoreOf(int seed, int m) { return (seed * 31 + m * 17) % 120; }

// Records `matches` more matches of career `id`, played on from `record`.
template <typename EventsOf>
void recordMatches(history::HistoryStore& store, history::CareerId id, CareerRecord& record,
                   int matches, int seed, EventsOf eventsOf)
{
    for (int m = 0; m < matches; ++m) {
        const int score = scoreOf(seed, m);
        playOn(record, score);
        store.recordMatch(id, record, eventsOf(score, m), PressEnd::Played);
    }
}

// A whole career of `matches` matches, recorded and left; its id.
template <typename EventsOf>
history::CareerId recordLeftCareer(history::HistoryStore& store, int matches, int seed,
                                   EventsOf eventsOf)
{
    CareerRecord record = startingRecord();
    const history::CareerId id = store.beginCareer(kHome, record);
    recordMatches(store, id, record, matches, seed, eventsOf);
    store.endCareer(id, history::Ending::Left, record);
    return id;
}

}  // namespace battenley::bench

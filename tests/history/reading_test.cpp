// SPDX-License-Identifier: GPL-3.0-or-later
// Reading for the book: careers and matches recorded in a real history file
// and read back in a new run of the game (a new store on the same file).
#include <array>
#include <tuple>

#include "support/history_fixture.h"

namespace battenley::history::testing {
namespace {

using Bookie = MatchEvents::Bookie;

// Two careers are recorded through one store, which is destroyed when its block closes; a second
// store opened on the same file must then give back every summary and match from the file alone.
TEST_F(HistoryTest, RecordsCareersAndMatchesAndReadsThemBackInANewRun)
{
    CareerRecord ravi = newRecord();
    const HomeDetails mira{"Mira", "Chennai", "Tamil Nadu", "India"};
    CareerRecord miraRecord = newRecord(mira);
    const QDateTime started = time;
    CareerId a = CareerId::None;
    CareerId b = CareerId::None;
    // Built in step with Ravi's matches, so it can be compared whole with what the new store reads
    // back.
    std::vector<MatchEntry> expected;
    {
        auto store = openStore();
        a = store->beginCareer(kRavi, ravi);
        ASSERT_NE(a, CareerId::None);
        MatchEvents dropped;
        dropped.reportLine = "Your skills have dropped";
        MatchEvents best;
        best.newHighScore = true;
        best.bookie = Bookie::Refused;
        MatchEvents eventful;
        eventful.thousandRuns = true;
        eventful.batWornOut = true;
        eventful.bookie = Bookie::Taken;
        // The totals checked below follow from these rows: runs 12+64+101=177, catches 1+0+2=3,
        // high score 101, and one worn bat from the third match.
        const std::array<std::tuple<int, int, MatchEvents>, 3> played = {
            {{12, 1, dropped}, {64, 0, best}, {101, 2, eventful}}};
        for (const auto& [score, catches, events] : played) {
            ASSERT_TRUE(play(*store, a, ravi, score, catches, events));
            MatchEntry entry;
            // Numbers count from 1 in playing order, so the three entries get 1, 2 and 3.
            entry.number = static_cast<std::int64_t>(expected.size()) + 1;
            entry.playedAt = time;
            entry.score = score;
            entry.catches = catches;
            // These are read after play returns, so each entry holds the record's values as they
            // stand after that match.
            entry.skill = ravi.skill.text();
            entry.rating = ravi.rating.text();
            entry.balance = ravi.balance.text();
            entry.batPercentage = ravi.batPercentage.text();
            entry.reportLine = events.reportLine;
            entry.promoted = events.promoted;
            entry.newHighScore = events.newHighScore;
            entry.thousandRuns = events.thousandRuns;
            entry.batWornOut = events.batWornOut;
            entry.bookie = events.bookie;
            expected.push_back(entry);
        }

        // Mira's two matches total 35 runs, fewer than Ravi's 177, which fixes the hall-of-fame
        // order checked below.
        b = store->beginCareer(mira, miraRecord);
        ASSERT_TRUE(play(*store, b, miraRecord, 5));
        ASSERT_TRUE(play(*store, b, miraRecord, 30));
        // An empty problem shows that no call in the first run was refused.
        EXPECT_EQ(store->problem(), QString());
    }

    // A fresh store on the same path stands for the next run of the game.
    auto store = openStore();
    const std::vector<CareerSummary> fame = store->hallOfFame();
    ASSERT_EQ(fame.size(), 2u);
    // The expected summary counts the 101 as both a fifty and a hundred, so fifties is 2 (64 and
    // 101). The end time is null and the ending InProgress because nothing ended the career.
    const CareerSummary first{
        .id = a,
        .home = kRavi,
        .team = "SPC Club",
        .startedAt = started,
        .endedAt = QDateTime(),
        .ending = Ending::InProgress,
        .origin = Origin::New,
        .level = kClubLevel,
        .highestLevel = kClubLevel,
        .matches = 3,
        .runs = 177,
        .catches = 3,
        .highScore = 101,
        .fifties = 2,
        .hundreds = 1,
        .batsWorn = 1,
        .skill = ravi.skill.text(),
        .rating = ravi.rating.text(),
        .balance = ravi.balance.text(),
    };
    EXPECT_EQ(fame[0], first);  // 177 runs before 35
    EXPECT_EQ(fame[1].id, b);
    EXPECT_EQ(store->career(a), first);
    EXPECT_EQ(store->matches(a), expected);

    EXPECT_EQ(fame[1].home, mira);
    EXPECT_EQ(scoresOf(store->matches(b)), (std::vector<std::int64_t>{5, 30}));
    // An unknown id is not treated as an error: it reads as no career and an empty match list.
    EXPECT_EQ(store->career(CareerId{12345}), std::nullopt);
    EXPECT_TRUE(store->matches(CareerId{12345}).empty());
    expectWhole();
}

// The record's counts start again at each promotion; the career's do not.
TEST_F(HistoryTest, TotalsAndHighestLevelSpanPromotions)
{
    auto store = openStore();
    CareerRecord r = newRecord();
    const QDateTime started = time;
    const CareerId id = store->beginCareer(kRavi, r);
    MatchEvents promoted;
    promoted.promoted = true;
    ASSERT_TRUE(play(*store, id, r, 40));
    // The 60-run match is applied to the record and promoted before it is stored, so recordMatch
    // writes it with the promoted flag and level 1.
    playOn(r, 60);
    promote(r, "Pune");
    ASSERT_TRUE(store->recordMatch(id, r, promoted, PressEnd::Played));
    ASSERT_TRUE(play(*store, id, r, 30, 1));
    promote(r, "Maharashtra");
    ASSERT_TRUE(play(*store, id, r, 20, 0, promoted));

    // Career totals are summed over all four matches instead: 40+60+30+20=150 runs, with a high
    // score of 60 and one fifty.
    EXPECT_EQ(r.totalRuns.count(), 20);  // the record knows its level alone
    const CareerSummary career{
        .id = id,
        .home = kRavi,
        .team = "Maharashtra",
        .startedAt = started,
        .endedAt = QDateTime(),
        .ending = Ending::InProgress,
        .origin = Origin::New,
        .level = 2,
        .highestLevel = 2,
        .matches = 4,
        .runs = 150,
        .catches = 1,
        .highScore = 60,
        .fifties = 1,
        .hundreds = 0,
        .skill = r.skill.text(),
        .rating = r.rating.text(),
        .balance = r.balance.text(),
    };
    EXPECT_EQ(store->career(id), career);

    const std::vector<MatchEntry> matches = store->matches(id);
    ASSERT_EQ(matches.size(), 4u);
    // This level is 1 because the record was promoted to Pune before the 60-run match was written.
    EXPECT_EQ(matches[1].level, 1);
    EXPECT_TRUE(matches[1].promoted);
    // The 30-run match used default events, so it is not marked promoted even though it was played
    // at level 1.
    EXPECT_FALSE(matches[2].promoted);
    EXPECT_EQ(matches[3].level, 2);
    expectWhole();
}

// A reader following play reads each event once; a load that carries the
// career on from an earlier save makes its next read the whole line again.
TEST_F(HistoryTest, LineReadFromAMarkGivesWhatTheLineGainedSince)
{
    const auto scores = [](const LineSince& since) {
        std::vector<std::int64_t> each;
        for (const MatchEntry& m : since.matches)
            each.push_back(m.score);
        return each;
    };
    auto store = openStore();
    CareerRecord r = newRecord();
    const CareerId id = store->beginCareer(kRavi, r);
    // Matches for the other career are played between this one's matches, to show that lineSince
    // keeps only the asked career's events.
    const CareerId other = store->beginCareer(kRavi, newRecord());

    // From Start on an empty line, the read is whole, finds nothing, and keeps the mark at Start.
    const LineSince none = store->lineSince(id, LineMark::Start);
    EXPECT_TRUE(none.whole);
    EXPECT_TRUE(none.matches.empty());
    EXPECT_EQ(none.mark, LineMark::Start);

    ASSERT_TRUE(play(*store, id, r, 10));
    ASSERT_TRUE(play(*store, other, r, 99));
    ASSERT_TRUE(play(*store, id, r, 20));
    // The 99 belongs to the other career, so only 10 and 20 come back.
    const LineSince first = store->lineSince(id, LineMark::Start);
    EXPECT_TRUE(first.whole);
    EXPECT_EQ(scores(first), (std::vector<std::int64_t>{10, 20}));

    // Nothing new: nothing read.
    const LineSince nothing = store->lineSince(id, first.mark);
    // A mark at the line's end reads nothing, is not whole, and comes back unchanged.
    EXPECT_FALSE(nothing.whole);
    EXPECT_TRUE(nothing.matches.empty() && nothing.spending.empty());
    EXPECT_EQ(nothing.mark, first.mark);

    // A practice session, a save, and a match: the session and the match,
    // each once, and none of the other career's.
    r.balance = "50000";
    ASSERT_TRUE(store->recordPractice(id, 0, r));
    const QByteArray digest = HistoryStore::digestOf("saved after the practice");
    ASSERT_TRUE(store->recordSave(id, digest));
    // This copy is taken right after the save, so it matches the digest recorded with it.
    const CareerRecord saved = r;
    ASSERT_TRUE(play(*store, other, r, 98));
    ASSERT_TRUE(play(*store, id, r, 30));
    const LineSince gained = store->lineSince(id, nothing.mark);
    EXPECT_FALSE(gained.whole);
    EXPECT_EQ(scores(gained), (std::vector<std::int64_t>{30}));
    // The match is numbered 3 because it follows 10 and 20 on this line. The practice is recorded
    // after match 2 for the same reason.
    EXPECT_EQ(gained.matches[0].number, 3);
    ASSERT_EQ(gained.spending.size(), 1u);
    EXPECT_EQ(gained.spending[0].kind, SpendingEntry::Kind::Practice);
    EXPECT_EQ(gained.spending[0].afterMatch, 2);
    // Reading again from the new mark finds nothing, so each event is read once.
    EXPECT_EQ(store->lineSince(id, gained.mark).matches.size(), 0u);

    // Loading the save while the career is in play leaves the match read
    // last behind: the whole line again.
    ASSERT_TRUE(store->continueSavedGame(kRavi, saved, digest).known);
    // The load moves the line back to the save, after match 2, which drops the match the old mark
    // stood on. The read is whole: 10 and 20, plus the practice made before the save.
    const LineSince reloaded = store->lineSince(id, gained.mark);
    EXPECT_TRUE(reloaded.whole);
    EXPECT_EQ(scores(reloaded), (std::vector<std::int64_t>{10, 20}));
    EXPECT_EQ(reloaded.spending.size(), 1u);
    // The record is reset to the saved one so that play goes on from the loaded state.
    r = saved;
    ASSERT_TRUE(play(*store, id, r, 40));
    const LineSince after = store->lineSince(id, reloaded.mark);
    EXPECT_FALSE(after.whole);
    EXPECT_EQ(scores(after), (std::vector<std::int64_t>{40}));

    // A mark of another career is not on this one's line.
    EXPECT_TRUE(store->lineSince(other, after.mark).whole);
    // None of the calls above may have been refused.
    EXPECT_EQ(store->problem(), QString());
}

}  // namespace
}  // namespace battenley::history::testing

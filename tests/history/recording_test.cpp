// SPDX-License-Identifier: GPL-3.0-or-later
// Recording: endings, saved games and loads, spending and caller mistakes,
// in a real history file.
#include <array>
#include <functional>

#include "career/spending.h"
#include "save/saved_game.h"
#include "support/history_fixture.h"

namespace battenley::history::testing {
namespace {

// A match's events with only the bat's state set.
MatchEvents batWorn(bool worn)
{
    MatchEvents events;
    events.batWornOut = worn;
    return events;
}

TEST_F(HistoryTest, EveryEndingOfAPressEndsTheCareerWithIt)
{
    const std::array<std::pair<PressEnd, Ending>, 5> endings = {{
        {PressEnd::NoMoneyForBat, Ending::NoMoneyForBat},
        {PressEnd::SkillExhausted, Ending::SkillExhausted},
        {PressEnd::Fired, Ending::Fired},
        {PressEnd::FoundGuilty, Ending::FoundGuilty},
        {PressEnd::Retired, Ending::Retired},
    }};
    EXPECT_EQ(endingOf(PressEnd::Played), std::nullopt);
    auto store = openStore();
    for (const auto& [end, ending] : endings) {
        SCOPED_TRACE(static_cast<int>(ending));
        EXPECT_EQ(endingOf(end), ending);
        CareerRecord r = newRecord();
        const CareerId id = store->beginCareer(kRavi, r);
        ASSERT_TRUE(play(*store, id, r, 25));
        ASSERT_TRUE(play(*store, id, r, 3, 0, {}, end));

        const CareerSummary career = store->career(id).value();
        EXPECT_EQ(career.ending, ending);
        EXPECT_EQ(career.endedAt, time);
        EXPECT_EQ(career.matches, 2);
        EXPECT_EQ(career.runs, 28);
        // Over: nothing more is added to it.
        EXPECT_FALSE(play(*store, id, r, 50));
        EXPECT_TRUE(store->problem().contains(QStringLiteral("is not in progress")))
            << store->problem().toStdString();
        EXPECT_FALSE(store->endCareer(id, Ending::Left, r));
        EXPECT_EQ(store->matches(id).size(), 2u);
    }

    // Walking away from a career is an ending too, and it stays listed.
    CareerRecord r = newRecord();
    const CareerId left = store->beginCareer(kRavi, r);
    ASSERT_TRUE(play(*store, left, r, 44));
    time = time.addSecs(60);
    ASSERT_TRUE(store->endCareer(left, Ending::Left, r));
    const CareerSummary career = store->career(left).value();
    EXPECT_EQ(career.ending, Ending::Left);
    EXPECT_EQ(career.endedAt, time);
    EXPECT_EQ(store->hallOfFame().size(), endings.size() + 1);
    expectWhole();
}

// A left career is carried on by the saved game of its last step; an
// earlier one goes on beside it, and the line it was left on stays whole
// and resumable.
TEST_F(HistoryTest, LeftCareerCarriesOnFromItsLastSaveAndGoesOnBesideFromAnEarlierOne)
{
    const QByteArray early = HistoryStore::digestOf("a career saved after three matches");
    const QByteArray last = HistoryStore::digestOf("a career saved after four matches");
    CareerRecord r = newRecord();
    CareerRecord savedEarly;
    CareerRecord savedLast;
    CareerId id = CareerId::None;
    {
        auto store = openStore();
        id = store->beginCareer(kRavi, r);
        for (int score : {10, 20, 30})
            ASSERT_TRUE(play(*store, id, r, score));
        ASSERT_TRUE(store->recordSave(id, early));
        savedEarly = r;
        ASSERT_TRUE(play(*store, id, r, 40));
        ASSERT_TRUE(store->recordSave(id, last));
        savedLast = r;
        ASSERT_TRUE(store->endCareer(id, Ending::Left, r));
        EXPECT_EQ(store->career(id)->ending, Ending::Left);
    }

    auto store = openStore();
    EXPECT_EQ(store->markOpenCareersLeft(), 0);
    // The earlier save: a new row, a copy of the line up to the save.
    const Continuation beside = store->continueSavedGame(kRavi, savedEarly, early);
    ASSERT_NE(beside.id, CareerId::None) << store->problem().toStdString();
    EXPECT_NE(beside.id, id);
    EXPECT_TRUE(beside.known);
    EXPECT_EQ(beside.matchNumber, 3);
    EXPECT_EQ(store->career(beside.id)->origin, Origin::ContinuedFromSavedGame);
    CareerRecord b = savedEarly;
    ASSERT_TRUE(play(*store, beside.id, b, 50));
    EXPECT_EQ(scoresOf(store->matches(beside.id)), (std::vector<std::int64_t>{10, 20, 30, 50}));
    EXPECT_EQ(store->career(beside.id)->runs, 110);
    // The left career as it was left, and still resumable.
    EXPECT_EQ(scoresOf(store->matches(id)), (std::vector<std::int64_t>{10, 20, 30, 40}));
    EXPECT_EQ(store->career(id)->ending, Ending::Left);
    EXPECT_TRUE(store->checkResume(id).resumable()) << store->checkResume(id).why.toStdString();
    EXPECT_EQ(store->hallOfFame().size(), 2u);

    // The save of its last step carries the same row on.
    const Continuation carried = store->continueSavedGame(kRavi, savedLast, last);
    EXPECT_EQ(carried.id, id);
    EXPECT_TRUE(carried.known);
    EXPECT_EQ(carried.matchNumber, 4);
    CareerSummary career = store->career(id).value();
    EXPECT_EQ(career.ending, Ending::InProgress);
    EXPECT_FALSE(career.endedAt.isValid());
    EXPECT_EQ(career.matches, 4);
    EXPECT_EQ(career.runs, 100);
    r = savedLast;
    ASSERT_TRUE(play(*store, id, r, 5));
    EXPECT_EQ(scoresOf(store->matches(id)), (std::vector<std::int64_t>{10, 20, 30, 40, 5}));
    EXPECT_EQ(store->matches(id).back().number, 5);
    EXPECT_EQ(store->hallOfFame().size(), 2u);

    // In play, an earlier save still sets the later matches aside on the
    // same row, kept and marked superseded, as a reload does.
    const Continuation reload = store->continueSavedGame(kRavi, savedLast, last);
    EXPECT_EQ(reload.id, id);
    RawFile file(path());
    EXPECT_EQ(file.value(QStringLiteral("SELECT group_concat(m.score) FROM steps AS s"
                                        " JOIN matches AS m ON m.step_id = s.id"
                                        " WHERE s.superseded = 1"))
                  .toString(),
              QStringLiteral("5"));
    expectWhole();
}

TEST_F(HistoryTest, UnknownSavedGameStartsACareerFromItsStatistics)
{
    CareerRecord loaded = newRecord()
                              .level(1)
                              .teamName("Pune")
                              .matches(14)
                              .totalRuns(300)
                              .totalCatches(4)
                              .fifties(2)
                              .highScore("77")
                              .skill("31")
                              .rating("9")
                              .balance("2500");
    const QByteArray digest = HistoryStore::digestOf("a game saved before the history was kept");

    auto store = openStore();
    const Continuation carried = store->continueSavedGame(kRavi, loaded, digest);
    ASSERT_NE(carried.id, CareerId::None);
    EXPECT_FALSE(carried.known);
    EXPECT_EQ(carried.matchNumber, 0);

    CareerSummary career{
        .id = carried.id,
        .home = kRavi,
        .team = "Pune",
        .startedAt = time,
        .endedAt = QDateTime(),
        .ending = Ending::InProgress,
        .origin = Origin::ContinuedFromSavedGame,
        .level = 1,
        .highestLevel = 1,
        .matches = 14,
        .runs = 300,
        .catches = 4,
        .highScore = 77,
        .fifties = 2,
        .hundreds = 0,
        .skill = "31",
        .rating = "9",
        .balance = "2500",
    };
    EXPECT_EQ(store->career(carried.id), career);
    EXPECT_TRUE(store->matches(carried.id).empty());

    CareerRecord r = loaded;
    ASSERT_TRUE(play(*store, carried.id, r, 120, 1));
    career.matches = 15;
    career.runs = 420;
    career.catches = 5;
    career.highScore = 120;
    career.fifties = 3;
    career.hundreds = 1;
    career.skill = r.skill.text();
    career.rating = r.rating.text();
    career.balance = r.balance.text();
    EXPECT_EQ(store->career(carried.id), career);
    // Numbered as the statistics count: the file's 14, then this one.
    EXPECT_EQ(store->matches(carried.id).at(0).number, 15);

    // The same file loaded again in a later run is known, and goes on from
    // where the file left it beside the career, which keeps its match.
    store.reset();
    auto again = openStore();
    const Continuation second = again->continueSavedGame(kRavi, loaded, digest);
    EXPECT_NE(second.id, carried.id);
    EXPECT_TRUE(second.known);
    EXPECT_EQ(second.matchNumber, 0);
    EXPECT_TRUE(again->matches(second.id).empty());
    EXPECT_EQ(again->career(second.id)->runs, 300);
    EXPECT_EQ(again->career(carried.id)->runs, 420);
    EXPECT_EQ(again->hallOfFame().size(), 2u);
    expectWhole();
}

// Saved, loaded in the next run, saved again, loaded in the one after: one
// career all the way.
TEST_F(HistoryTest, DigestsLinkOneCareerAcrossSaveLoadSave)
{
    const QByteArray early = HistoryStore::digestOf("after two matches");
    const QByteArray late = HistoryStore::digestOf("after four matches");
    CareerRecord r = newRecord();
    CareerRecord atEarly;
    CareerRecord atLate;
    CareerId id = CareerId::None;
    {
        auto store = openStore();
        id = store->beginCareer(kRavi, r);
        ASSERT_TRUE(play(*store, id, r, 11));
        ASSERT_TRUE(play(*store, id, r, 22));
        ASSERT_TRUE(store->recordSave(id, early));
        atEarly = r;
    }  // the game closes without the career ending
    {
        auto store = openStore();
        EXPECT_EQ(store->markOpenCareersLeft(), 1);
        const Continuation carried = store->continueSavedGame(kRavi, atEarly, early);
        ASSERT_EQ(carried.id, id);
        EXPECT_EQ(carried.matchNumber, 2);
        r = atEarly;
        ASSERT_TRUE(play(*store, id, r, 33));
        ASSERT_TRUE(play(*store, id, r, 44));
        ASSERT_TRUE(store->recordSave(id, late));
        atLate = r;
    }
    auto store = openStore();
    EXPECT_EQ(store->markOpenCareersLeft(), 1);
    const Continuation carried = store->continueSavedGame(kRavi, atLate, late);
    EXPECT_EQ(carried.id, id);
    EXPECT_EQ(carried.matchNumber, 4);
    EXPECT_EQ(store->hallOfFame().size(), 1u);
    EXPECT_EQ(scoresOf(store->matches(id)), (std::vector<std::int64_t>{11, 22, 33, 44}));
    EXPECT_EQ(store->career(id)->runs, 110);
    expectWhole();
}

// A career loaded back to an earlier save and played on, then loaded at a
// save of the line it left: each load shows the line it carries on, and no
// match is ever lost from the file.
TEST_F(HistoryTest, LoadingASavedGameShowsTheLineItCarriesOn)
{
    const QByteArray atTwo = HistoryStore::digestOf("two");
    const QByteArray atFive = HistoryStore::digestOf("five");
    auto store = openStore();
    CareerRecord r = newRecord();
    const CareerId id = store->beginCareer(kRavi, r);
    ASSERT_TRUE(play(*store, id, r, 10));
    ASSERT_TRUE(play(*store, id, r, 20));
    ASSERT_TRUE(store->recordSave(id, atTwo));
    const CareerRecord two = r;
    for (int score : {30, 40, 150})
        ASSERT_TRUE(play(*store, id, r, score, 0, batWorn(score == 40)));
    ASSERT_TRUE(store->recordSave(id, atFive));
    const CareerRecord five = r;

    struct Load {
        const QByteArray& digest;
        const CareerRecord& record;
        int playAfter;  // 0: none
        std::vector<std::int64_t> shown;
        std::int64_t runs;
        std::int64_t highScore;
        std::int64_t batsWorn;  // in the 40 and the 60
    };
    const std::vector<Load> loads = {
        {atTwo, two, 60, {10, 20, 60}, 90, 60, 1},
        {atFive, five, 0, {10, 20, 30, 40, 150}, 250, 150, 1},
        {atTwo, two, 70, {10, 20, 70}, 100, 70, 0},
        {atFive, five, 5, {10, 20, 30, 40, 150, 5}, 255, 150, 1},
    };
    for (std::size_t i = 0; i < loads.size(); ++i) {
        SCOPED_TRACE("load " + std::to_string(i));
        const Load& load = loads[i];
        time = time.addSecs(60);
        ASSERT_EQ(store->continueSavedGame(kRavi, load.record, load.digest).id, id);
        r = load.record;
        if (load.playAfter != 0) {
            ASSERT_TRUE(play(*store, id, r, load.playAfter, 0, batWorn(load.playAfter == 60)));
        }
        EXPECT_EQ(scoresOf(store->matches(id)), load.shown);
        const CareerSummary career = store->career(id).value();
        EXPECT_EQ(career.matches, static_cast<std::int64_t>(load.shown.size()));
        EXPECT_EQ(career.runs, load.runs);
        EXPECT_EQ(career.highScore, load.highScore);
        EXPECT_EQ(career.hundreds, load.highScore >= 100 ? 1 : 0);
        EXPECT_EQ(career.batsWorn, load.batsWorn);
        expectWhole();
    }
    RawFile file(path());
    EXPECT_EQ(file.value(QStringLiteral("SELECT group_concat(score) FROM"
                                        " (SELECT score FROM matches ORDER BY step_id)"))
                  .toString(),
              QStringLiteral("10,20,30,40,150,60,70,5"));
    EXPECT_EQ(file.value(QStringLiteral("SELECT count(*) FROM steps WHERE superseded = 1")).toInt(),
              2);
    EXPECT_EQ(store->hallOfFame().size(), 1u);
}

TEST_F(HistoryTest, SpendingIsKeptOnTheLineItWasMadeOn)
{
    auto store = openStore();
    CareerRecord r = newRecord().balance("60000");
    const CareerId id = store->beginCareer(kRavi, r);
    buyBat(r);
    ASSERT_TRUE(store->recordBatPurchase(id, r));
    const SpendingEntry bat{.kind = SpendingEntry::Kind::Bat,
                            .price = kBatPrice,
                            .afterMatch = 0,
                            .at = time,
                            .skill = r.skill.text(),
                            .balance = r.balance.text()};
    ASSERT_TRUE(play(*store, id, r, 35));
    practise(r, 1);
    ASSERT_TRUE(store->recordPractice(id, 1, r));
    const SpendingEntry medical{.kind = SpendingEntry::Kind::Practice,
                                .practiceOption = 1,
                                .price = kPracticeOptions[1].price,
                                .skillGain = kPracticeOptions[1].gain,
                                .afterMatch = 1,
                                .at = time,
                                .skill = r.skill.text(),
                                .balance = r.balance.text()};
    EXPECT_EQ(store->career(id)->skill, r.skill);
    EXPECT_EQ(store->career(id)->balance, r.balance);

    const QByteArray digest = HistoryStore::digestOf("after the medical");
    ASSERT_TRUE(store->recordSave(id, digest));
    const CareerRecord saved = r;
    practise(r, 0);
    ASSERT_TRUE(store->recordPractice(id, 0, r));
    ASSERT_TRUE(play(*store, id, r, 12));
    EXPECT_EQ(store->spending(id).size(), 3u);
    EXPECT_EQ(store->spending(id).back().afterMatch, 1);

    // The nets after the save were never in the saved game.
    ASSERT_TRUE(store->continueSavedGame(kRavi, saved, digest).known);
    EXPECT_EQ(store->spending(id), (std::vector<SpendingEntry>{bat, medical}));
    EXPECT_EQ(store->career(id)->skill, saved.skill);
    EXPECT_EQ(store->career(id)->balance, saved.balance);
    expectWhole();
}

TEST_F(HistoryTest, StartUpMarksOnlyEarlierRunsCareersLeft)
{
    CareerId open = CareerId::None;
    CareerId fired = CareerId::None;
    QDateTime lastPlayed;
    {
        auto store = openStore();
        CareerRecord r = newRecord();
        open = store->beginCareer(kRavi, r);
        ASSERT_TRUE(play(*store, open, r, 21));
        lastPlayed = time;
        CareerRecord s = newRecord();
        fired = store->beginCareer(kRavi, s);
        ASSERT_TRUE(play(*store, fired, s, 2, 0, {}, PressEnd::Fired));
    }  // killed: nothing closes the open career
    time = time.addDays(2);
    auto store = openStore();
    CareerRecord r = newRecord();
    const CareerId mine = store->beginCareer(kRavi, r);
    EXPECT_EQ(store->markOpenCareersLeft(), 1);
    EXPECT_EQ(store->markOpenCareersLeft(), 0);

    EXPECT_EQ(store->career(open)->ending, Ending::Left);
    EXPECT_EQ(store->career(open)->endedAt, lastPlayed);  // when it was last played
    EXPECT_EQ(store->career(fired)->ending, Ending::Fired);
    EXPECT_EQ(store->career(mine)->ending, Ending::InProgress);
    // Not this run's: only loading its saved game carries it on.
    EXPECT_FALSE(play(*store, open, r, 10));
    EXPECT_TRUE(play(*store, mine, r, 10));
    expectWhole();
}

// Another copy of the game starting while this one plays leaves this run's
// career in progress: it is this copy's. Should anything have marked it
// left all the same, its next event puts it back in progress.
TEST_F(HistoryTest, AnotherCopyStartingLeavesThisRunsCareerInProgress)
{
    auto store = openStore();
    CareerRecord r = newRecord();
    const CareerId id = store->beginCareer(kRavi, r);
    auto otherCopy = openStore();
    EXPECT_EQ(otherCopy->markOpenCareersLeft(), 0);
    EXPECT_EQ(store->career(id)->ending, Ending::InProgress);

    ASSERT_TRUE(RawFile(path()).exec(
        QStringLiteral("UPDATE careers SET ending = 6, ended_at = updated_at, claimed_by = NULL")));
    EXPECT_EQ(store->career(id)->ending, Ending::Left);
    ASSERT_TRUE(play(*store, id, r, 17));
    EXPECT_EQ(store->career(id)->ending, Ending::InProgress);
    EXPECT_FALSE(store->career(id)->endedAt.isValid());
    expectWhole();
}

// An ending the rules gave stays with its line, final match and all: an
// earlier save of the career plays on along a new line beside it, one row
// of the hall of fame each, and loading that save again carries the new
// line on.
// Once another copy has taken a career up, this run writes nothing more to
// it, whatever the event; a career nobody claims is still this run's.
TEST_F(HistoryTest, CareerAnotherCopyTookUpIsNotWrittenTo)
{
    auto store = openStore();
    CareerRecord r = newRecord();
    const CareerId id = store->beginCareer(kRavi, r);
    ASSERT_TRUE(play(*store, id, r, 23));
    const auto claimBy = [&](const QVariant& run) {
        RawFile other(path());
        ASSERT_TRUE(other.exec(QStringLiteral("UPDATE careers SET claimed_by = ? WHERE id = ?"),
                               {run, static_cast<qlonglong>(id)}));
    };
    const std::vector<std::pair<const char*, std::function<bool()>>> events = {
        {"a match", [&] { return play(*store, id, r, 71); }},
        {"a bat", [&] { return store->recordBatPurchase(id, r); }},
        {"practice", [&] { return store->recordPractice(id, 0, r); }},
        {"a save", [&] { return store->recordSave(id, HistoryStore::digestOf("later")); }},
        {"leaving", [&] { return store->endCareer(id, Ending::Left, r); }},
    };
    for (const auto& [what, event] : events) {
        SCOPED_TRACE(what);
        claimBy(QByteArray("12345-1-1"));
        EXPECT_FALSE(event());
        EXPECT_TRUE(store->problem().contains(QStringLiteral("another copy of Battenley has "
                                                             "taken this career up")))
            << store->problem().toStdString();
        EXPECT_EQ(scoresOf(store->matches(id)), std::vector<std::int64_t>{23});
        EXPECT_TRUE(store->spending(id).empty());
        EXPECT_EQ(store->career(id)->ending, Ending::InProgress);
        // The career is no longer this run's: later events are refused too.
        EXPECT_FALSE(store->recordMatch(id, r, {}, PressEnd::Played));
        // Put back for the next event: this run claims it afresh.
        claimBy(QVariant());
        store = openStore();
        ASSERT_TRUE(store->resumeCareer(id)) << store->problem().toStdString();
    }
    // Unclaimed (another copy marked it left): played on as this run's.
    claimBy(QVariant());
    ASSERT_TRUE(play(*store, id, r, 40));
    EXPECT_EQ(scoresOf(store->matches(id)), (std::vector<std::int64_t>{23, 40}));
    expectWhole();
}

TEST_F(HistoryTest, EndingStaysWithItsLineAndAnEarlierSavePlaysOnBesideIt)
{
    auto store = openStore();
    CareerRecord r = newRecord();
    const CareerId fired = store->beginCareer(kRavi, r);
    ASSERT_TRUE(play(*store, fired, r, 31));
    ASSERT_TRUE(play(*store, fired, r, 64));
    const CareerRecord saved = r;
    const QByteArray digest = HistoryStore::digestOf("saved after two matches");
    ASSERT_TRUE(store->recordSave(fired, digest));
    ASSERT_TRUE(play(*store, fired, r, 2, 0, {}, PressEnd::Fired));

    const Continuation beside = store->continueSavedGame(kRavi, saved, digest);
    ASSERT_NE(beside.id, CareerId::None);
    EXPECT_NE(beside.id, fired);
    EXPECT_TRUE(beside.known);
    EXPECT_EQ(store->career(fired)->ending, Ending::Fired);
    EXPECT_EQ(scoresOf(store->matches(fired)), (std::vector<std::int64_t>{31, 64, 2}));

    const CareerSummary line = store->career(beside.id).value();
    EXPECT_EQ(line.ending, Ending::InProgress);
    EXPECT_EQ(line.origin, Origin::ContinuedFromSavedGame);
    EXPECT_EQ(line.matches, 2);
    EXPECT_EQ(line.runs, 95);
    EXPECT_EQ(line.highScore, 64);
    CareerRecord onward = saved;
    ASSERT_TRUE(play(*store, beside.id, onward, 88));
    const std::vector<MatchEntry> log = store->matches(beside.id);
    EXPECT_EQ(scoresOf(log), (std::vector<std::int64_t>{31, 64, 88}));
    EXPECT_EQ(log.back().number, 3);
    EXPECT_EQ(store->career(beside.id)->runs, 183);
    EXPECT_EQ(store->career(fired)->runs, 97);
    EXPECT_EQ(store->career(fired)->ending, Ending::Fired);
    EXPECT_EQ(store->hallOfFame().size(), 2u);

    store.reset();
    auto later = openStore();
    EXPECT_EQ(later->markOpenCareersLeft(), 1);
    // Loaded again later, it goes on beside both: the line it was left on
    // keeps its match.
    const Continuation again = later->continueSavedGame(kRavi, saved, digest);
    EXPECT_NE(again.id, beside.id);
    EXPECT_EQ(later->career(again.id)->branchedFrom, fired);
    EXPECT_EQ(later->career(again.id)->branchedAtMatch, 2);
    EXPECT_NE(again.id, fired);
    EXPECT_EQ(later->hallOfFame().size(), 3u);
    EXPECT_EQ(scoresOf(later->matches(again.id)), (std::vector<std::int64_t>{31, 64}));
    EXPECT_EQ(scoresOf(later->matches(beside.id)), (std::vector<std::int64_t>{31, 64, 88}));
    expectWhole();
}

// A career going on beside another refers to the other's line up to the
// saved step instead of copying it, and the save stays with the career it
// was recorded for.
TEST_F(HistoryTest, BranchRefersToItsParentsLineAndTheSaveStaysWithItsCareer)
{
    auto store = openStore();
    CareerRecord r = newRecord();
    const CareerId fired = store->beginCareer(kRavi, r);
    ASSERT_TRUE(play(*store, fired, r, 31));
    ASSERT_TRUE(play(*store, fired, r, 64, 0, batWorn(true)));
    const CareerRecord saved = r;
    const QByteArray digest = HistoryStore::digestOf(writeSavedGame({saved, kRavi}));
    ASSERT_TRUE(store->recordSave(fired, digest));
    ASSERT_TRUE(play(*store, fired, r, 2, 0, batWorn(true), PressEnd::Fired));

    const Continuation beside = store->continueSavedGame(kRavi, saved, digest);
    ASSERT_NE(beside.id, CareerId::None) << store->problem().toStdString();
    ASSERT_NE(beside.id, fired);
    RawFile file(path());
    const auto count = [&](const char* sql, CareerId id) {
        return file.value(QString::fromUtf8(sql), {static_cast<qlonglong>(id)}).toInt();
    };
    const char* kOwnSteps = "SELECT count(*) FROM steps WHERE career_id = ?";
    const char* kSaveOf = "SELECT count(*) FROM saved_games WHERE career_id = ?";
    EXPECT_EQ(count(kOwnSteps, beside.id), 0);
    EXPECT_EQ(count(kSaveOf, fired), 2);  // its start and the save
    EXPECT_EQ(count(kSaveOf, beside.id), 0);
    EXPECT_EQ(scoresOf(store->matches(beside.id)), (std::vector<std::int64_t>{31, 64}));
    EXPECT_TRUE(store->lineSince(beside.id, LineMark::Start).whole);
    // It names the career it parted from and where, for the hall of fame.
    EXPECT_EQ(store->career(beside.id)->branchedFrom, fired);
    EXPECT_EQ(store->career(beside.id)->branchedAtMatch, 2);
    EXPECT_EQ(store->career(fired)->branchedFrom, CareerId::None);
    // Its totals are its line's: the worn bat before the save, not the one after.
    EXPECT_EQ(store->career(beside.id)->batsWorn, 1);
    EXPECT_EQ(store->career(fired)->batsWorn, 2);
    expectWhole();

    // Played on, and saved again with the same bytes: its own steps follow
    // the shared ones, and the file stays the first career's.
    ASSERT_TRUE(store->recordSave(beside.id, digest));
    EXPECT_EQ(count(kSaveOf, beside.id), 0);
    CareerRecord onward = saved;
    ASSERT_TRUE(play(*store, beside.id, onward, 88, 0, batWorn(true)));
    EXPECT_EQ(count(kOwnSteps, beside.id), 1);
    const LineSince line = store->lineSince(beside.id, LineMark::Start);
    EXPECT_EQ(scoresOf(line.matches), (std::vector<std::int64_t>{31, 64, 88}));
    EXPECT_EQ(line.matches.back().number, 3);
    EXPECT_EQ(scoresOf(store->matches(fired)), (std::vector<std::int64_t>{31, 64, 2}));
    EXPECT_EQ(store->career(beside.id)->runs, 183);
    EXPECT_EQ(store->career(beside.id)->batsWorn, 2);
    expectWhole();

    // A branch of the branch, from a file saved on the shared part, still
    // reads the whole line.
    ASSERT_TRUE(store->endCareer(beside.id, Ending::Left, onward));
    const Continuation again = store->continueSavedGame(kRavi, saved, digest);
    EXPECT_NE(again.id, beside.id);
    EXPECT_EQ(store->career(again.id)->branchedFrom, fired);
    EXPECT_EQ(store->career(again.id)->branchedFrom, fired);
    EXPECT_EQ(store->career(again.id)->branchedAtMatch, 2);
    EXPECT_EQ(scoresOf(store->matches(again.id)), (std::vector<std::int64_t>{31, 64}));
    EXPECT_EQ(scoresOf(store->matches(beside.id)), (std::vector<std::int64_t>{31, 64, 88}));
    expectWhole();
}

// Two careers begun alike start from the same saved game: it stays the
// first one's.
TEST_F(HistoryTest, TwoCareersBegunAlikeLeaveTheStartingSaveWithTheFirst)
{
    auto store = openStore();
    const QByteArray atStart = HistoryStore::digestOf(writeSavedGame({newRecord(), kRavi}));
    const CareerId first = store->beginCareer(kRavi, newRecord());
    CareerRecord r = newRecord();
    ASSERT_TRUE(play(*store, first, r, 33));
    ASSERT_TRUE(store->endCareer(first, Ending::Left, r));
    const CareerId second = store->beginCareer(kRavi, newRecord());
    ASSERT_NE(second, CareerId::None) << store->problem().toStdString();
    ASSERT_NE(second, first);
    RawFile file(path());
    EXPECT_EQ(
        file.value(QStringLiteral("SELECT career_id FROM saved_games WHERE digest = ?"), {atStart})
            .toLongLong(),
        static_cast<qlonglong>(first));
    expectWhole();
}

// A game saved at any step is known, even when recording the save itself
// failed: every step keeps the digest of the saved game of its record.
TEST_F(HistoryTest, FileSavedAtAnyStepIsKnownWithoutItsSaveRecorded)
{
    auto store = openStore();
    CareerRecord r = newRecord();
    const QByteArray atStart = HistoryStore::digestOf(writeSavedGame({r, kRavi}));
    const CareerId id = store->beginCareer(kRavi, r);
    ASSERT_TRUE(play(*store, id, r, 40));
    buyBat(r);
    ASSERT_TRUE(store->recordBatPurchase(id, r));
    const CareerRecord afterBat = r;
    const QByteArray afterBatDigest = HistoryStore::digestOf(writeSavedGame({r, kRavi}));
    ASSERT_TRUE(play(*store, id, r, 12));
    store.reset();

    // Known at each step; the career, left with a later match, goes on
    // beside itself from there and keeps that match.
    auto later = openStore();
    const Continuation fromBat = later->continueSavedGame(kRavi, afterBat, afterBatDigest);
    EXPECT_TRUE(fromBat.known);
    EXPECT_EQ(fromBat.matchNumber, 1);
    EXPECT_EQ(scoresOf(later->matches(fromBat.id)), (std::vector<std::int64_t>{40}));
    EXPECT_EQ(later->spending(fromBat.id).size(), 1u);
    const Continuation fromStart = later->continueSavedGame(kRavi, newRecord(), atStart);
    EXPECT_TRUE(fromStart.known);
    EXPECT_EQ(fromStart.matchNumber, 0);
    EXPECT_EQ(scoresOf(later->matches(id)), (std::vector<std::int64_t>{40, 12}));
    EXPECT_TRUE(later->checkResume(id).resumable()) << later->checkResume(id).why.toStdString();
    expectWhole();
}

// Every step keeps the digest of the saved game "Save Game" would write at
// that moment; the line's tip keeps that saved game byte for byte, and the
// career the one it started from: enough to give a left career back exactly
// as it stood, without a saved game for every match.
TEST_F(HistoryTest, EveryStepKeepsTheDigestOfItsRecordAndTheTipItsSavedGame)
{
    auto store = openStore();
    CareerRecord r = newRecord();
    std::vector<std::string> expected;
    const std::string start = writeSavedGame({r, kRavi});
    const CareerId id = store->beginCareer(kRavi, r);
    ASSERT_TRUE(play(*store, id, r, 44));
    expected.push_back(writeSavedGame({r, kRavi}));
    buyBat(r);
    ASSERT_TRUE(store->recordBatPurchase(id, r));
    expected.push_back(writeSavedGame({r, kRavi}));
    practise(r, 0);
    ASSERT_TRUE(store->recordPractice(id, 0, r));
    expected.push_back(writeSavedGame({r, kRavi}));

    RawFile file(path());
    EXPECT_EQ(file.value(QStringLiteral("SELECT start_saved_game FROM careers WHERE id = ?"),
                         {static_cast<qlonglong>(id)})
                  .toByteArray()
                  .toStdString(),
              start);
    const std::vector<QVariantList> steps = file.rows(
        QStringLiteral("SELECT saved_game, digest FROM steps WHERE career_id = ? ORDER BY id"),
        {static_cast<qlonglong>(id)});
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t n = 0; n < steps.size(); ++n) {
        EXPECT_EQ(steps[n][1].toByteArray(), HistoryStore::digestOf(expected[n])) << "step " << n;
        if (n + 1 < steps.size()) {
            EXPECT_TRUE(steps[n][0].isNull()) << "step " << n;
        }
    }
    EXPECT_EQ(steps.back()[0].toByteArray().toStdString(), expected.back());
    expectWhole();
}

TEST_F(HistoryTest, CallerMistakesAreRefusedWithAMessageAndChangeNothing)
{
    auto store = openStore();
    CareerRecord r = newRecord();
    const CareerId id = store->beginCareer(kRavi, r);
    ASSERT_TRUE(play(*store, id, r, 33));
    const std::vector<CareerSummary> before = store->hallOfFame();

    struct Mistake {
        const char* what;
        std::function<bool()> call;
        const char* message;
    };
    const std::vector<Mistake> mistakes = {
        {"practice option past the last", [&] { return store->recordPractice(id, 3, r); },
         "This practice session was not added to the career history: there is no practice "
         "option 3."},
        {"negative practice option", [&] { return store->recordPractice(id, -1, r); },
         "there is no practice option -1."},
        {"short digest",
         [&] { return store->recordSave(id, HistoryStore::digestOf("x").left(31)); },
         "This saved game was not added to the career history: its digest is not a SHA-256 "
         "digest (32 bytes)."},
        {"empty digest on loading",
         [&] { return store->continueSavedGame(kRavi, r, {}).id != CareerId::None; },
         "The loaded game was not added to the career history: its digest is not"},
        {"unknown career",
         [&] { return store->recordMatch(CareerId{999}, r, {}, PressEnd::Played); },
         "This match was not added to the career history: career 999 is not in progress."},
        {"bat for unknown career", [&] { return store->recordBatPurchase(CareerId{999}, r); },
         "career 999 is not in progress."},
        {"in progress as an ending", [&] { return store->endCareer(id, Ending::InProgress, r); },
         "\"in progress\" is no ending."},
    };
    for (const Mistake& mistake : mistakes) {
        SCOPED_TRACE(mistake.what);
        EXPECT_FALSE(mistake.call());
        EXPECT_TRUE(store->problem().contains(QString::fromUtf8(mistake.message)))
            << store->problem().toStdString();
    }
    EXPECT_EQ(store->hallOfFame(), before);
    EXPECT_TRUE(store->spending(id).empty());
    EXPECT_EQ(store->matches(id).size(), 1u);
    expectWhole();
}

}  // namespace
}  // namespace battenley::history::testing

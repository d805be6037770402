// SPDX-License-Identifier: GPL-3.0-or-later
// Resuming: which careers can be taken up again and why not, the saved game
// they come back as, the line they carry on, and careers an older store
// recorded without saved games.
#include "career/spending.h"
#include "core/number_rounding.h"
#include "core/random.h"
#include "doubles/quiet_player_view.h"
#include "doubles/scripted_random.h"
#include "match/press.h"
#include "save/saved_game.h"
#include "support/history_fixture.h"

namespace battenley::history::testing {
namespace {

using Bar = ResumeCheck::Bar;

std::string savedGameOf(const CareerRecord& record, const HomeDetails& home = kRavi)
{
    return writeSavedGame({record, home});
}

// What steps recorded before they kept saved games hold.
void forgetSavedGames(const QString& path)
{
    RawFile file(path);
    ASSERT_TRUE(file.exec(QStringLiteral("UPDATE steps SET saved_game = NULL, digest = NULL")))
        << file.lastError().toStdString();
    ASSERT_TRUE(file.exec(QStringLiteral("UPDATE careers SET start_saved_game = NULL")))
        << file.lastError().toStdString();
}

TEST_F(HistoryTest, LeftCareerResumesFromItsLastStepAndCarriesOnItsLine)
{
    CareerRecord r = newRecord();
    CareerId id = CareerId::None;
    {
        auto store = openStore();
        id = store->beginCareer(kRavi, r);
        for (int score : {12, 55, 7})
            ASSERT_TRUE(play(*store, id, r, score, 1));
        practise(r, 0);  // not affordable is no matter here: the record is what counts
        ASSERT_TRUE(store->recordPractice(id, 0, r));
        ASSERT_TRUE(store->endCareer(id, Ending::Left, r));
    }

    // The next run of the game.
    auto store = openStore();
    EXPECT_EQ(store->checkResume(id).bar, Bar::None);
    EXPECT_EQ(store->checkResume(id).why, QString());
    const std::optional<std::string> bytes = store->resumeCareer(id);
    ASSERT_TRUE(bytes) << store->problem().toStdString();
    EXPECT_EQ(*bytes, savedGameOf(r));
    EXPECT_EQ(store->career(id)->ending, Ending::InProgress);
    EXPECT_FALSE(store->career(id)->endedAt.isValid());

    // The same line: its fourth match, one row in the hall of fame.
    ASSERT_TRUE(play(*store, id, r, 31));
    const std::vector<MatchEntry> matches = store->matches(id);
    ASSERT_EQ(matches.size(), 4u);
    EXPECT_EQ(matches.back().number, 4);
    EXPECT_EQ(store->spending(id).size(), 1u);
    EXPECT_EQ(store->hallOfFame().size(), 1u);
    EXPECT_EQ(store->career(id)->runs, 12 + 55 + 7 + 31);

    // Left before its first match, it comes back as it began.
    CareerRecord fresh = newRecord();
    const CareerId early = store->beginCareer(kRavi, fresh);
    ASSERT_TRUE(store->endCareer(early, Ending::Left, fresh));
    EXPECT_EQ(store->resumeCareer(early), savedGameOf(fresh));
    expectWhole();
}

TEST_F(HistoryTest, CareersThatCannotBeResumedSayWhyAndNothingChanges)
{
    auto store = openStore();
    const struct {
        PressEnd end;
        const char* why;
    } endedByRules[] = {
        {PressEnd::Fired, "the player was fired"},
        {PressEnd::Retired, "the player retired"},
        {PressEnd::FoundGuilty, "the player was found guilty"},
        {PressEnd::NoMoneyForBat, "no money for another"},
        {PressEnd::SkillExhausted, "skill ran out"},
    };
    for (const auto& ended : endedByRules) {
        SCOPED_TRACE(ended.why);
        CareerRecord r = newRecord();
        const CareerId id = store->beginCareer(kRavi, r);
        ASSERT_TRUE(play(*store, id, r, 3, 0, {}, ended.end));
        const ResumeCheck check = store->checkResume(id);
        EXPECT_EQ(check.bar, Bar::EndedByRules);
        EXPECT_TRUE(check.why.contains(QString::fromUtf8(ended.why))) << check.why.toStdString();
        EXPECT_EQ(store->resumeCareer(id), std::nullopt);
        EXPECT_EQ(store->problem(), check.why);
        EXPECT_NE(store->career(id)->ending, Ending::InProgress);
    }

    // The career this run plays, and one resumed already.
    CareerRecord r = newRecord();
    const CareerId playing = store->beginCareer(kRavi, r);
    EXPECT_EQ(store->checkResume(playing).bar, Bar::InPlayHere);
    ASSERT_TRUE(store->endCareer(playing, Ending::Left, r));
    ASSERT_TRUE(store->resumeCareer(playing));
    EXPECT_EQ(store->checkResume(playing).bar, Bar::InPlayHere);
    EXPECT_EQ(store->resumeCareer(playing), std::nullopt);

    // Another running copy's career stays that copy's.
    {
        auto other = openStore();
        const ResumeCheck check = other->checkResume(playing);
        EXPECT_EQ(check.bar, Bar::InPlayElsewhere);
        EXPECT_TRUE(check.why.contains(QStringLiteral("another running copy")));
        EXPECT_EQ(other->resumeCareer(playing), std::nullopt);
        EXPECT_EQ(other->checkResume(CareerId{999}).bar, Bar::NoSuchCareer);
    }
    // Once that run is gone its careers may be taken up by the next.
    store.reset();
    auto next = openStore();
    EXPECT_EQ(next->checkResume(playing).bar, Bar::None);
    expectWhole();
}

// The player left the career while another program held the file: the
// file still says "In progress", but the career is no longer this run's.
TEST_F(HistoryTest, CareerLeftWhileTheFileWasBusyCanBeResumed)
{
    auto store = openStore();
    CareerRecord r = newRecord();
    const CareerId id = store->beginCareer(kRavi, r);
    ASSERT_TRUE(play(*store, id, r, 31));
    {
        RawFile other(path());
        ASSERT_TRUE(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
        EXPECT_FALSE(store->endCareer(id, Ending::Left, r));
        ASSERT_TRUE(other.exec(QStringLiteral("ROLLBACK")));
    }
    EXPECT_EQ(store->career(id)->ending, Ending::InProgress);
    EXPECT_EQ(store->checkResume(id).bar, Bar::None) << store->checkResume(id).why.toStdString();
    const std::optional<std::string> bytes = store->resumeCareer(id);
    ASSERT_TRUE(bytes) << store->problem().toStdString();
    EXPECT_EQ(*bytes, savedGameOf(r));
    EXPECT_EQ(store->checkResume(id).bar, Bar::InPlayHere);
    expectWhole();
}

TEST_F(HistoryTest, OlderStoreResumesFromItsLastMatchFiguresWhereAllAreKnown)
{
    // A career that began at the club, was promoted, played on and bought a
    // bat, all recorded before steps kept their saved games.
    CareerRecord r = newRecord();
    CareerId id = CareerId::None;
    CareerId continued = CareerId::None;
    {
        auto store = openStore();
        id = store->beginCareer(kRavi, r);
        for (int score : {40, 60, 110})
            ASSERT_TRUE(play(*store, id, r, score, 1));
        playOn(r, 35, 2);
        promote(r, kRavi.city);
        r.highScore = "35";  // the promoting match is the city team's first high score
        r.salary = "2000";
        r.caption = std::string(kCaptionCity);
        r.skill = "25";
        MatchEvents promoted;
        promoted.score = 35;
        promoted.promoted = true;
        promoted.newHighScore = true;
        ASSERT_TRUE(store->recordMatch(id, r, promoted, PressEnd::Played));
        for (int score : {52, 9})
            ASSERT_TRUE(play(*store, id, r, score, 1));
        buyBat(r);
        ASSERT_TRUE(store->recordBatPurchase(id, r));
        ASSERT_TRUE(store->endCareer(id, Ending::Left, r));

        // One continued from a saved game the store never saw: what it came
        // with at its level is not known.
        CareerRecord loaded = newRecord().matches(5).totalRuns(100);
        continued = store->continueSavedGame(kRavi, loaded, HistoryStore::digestOf("elsewhere")).id;
        ASSERT_TRUE(play(*store, continued, loaded, 20));
        ASSERT_TRUE(store->endCareer(continued, Ending::Left, loaded));
    }
    forgetSavedGames(path());
    // The game writes the average the press works out.
    r.average.setHundredths(roundHalfEven((52.0 + 9.0) / 2 * 100));

    auto store = openStore();
    EXPECT_EQ(store->checkResume(id).bar, Bar::None);
    const std::optional<std::string> bytes = store->resumeCareer(id);
    ASSERT_TRUE(bytes) << store->problem().toStdString();
    EXPECT_EQ(*bytes, savedGameOf(r));
    // From then on the rebuilt saved game is known as the career's.
    const Continuation again = store->continueSavedGame(kRavi, r, HistoryStore::digestOf(*bytes));
    EXPECT_EQ(again.id, id);
    EXPECT_TRUE(again.known);

    const ResumeCheck unknown = store->checkResume(continued);
    EXPECT_EQ(unknown.bar, Bar::FiguresUnknown);
    EXPECT_TRUE(unknown.why.contains(QStringLiteral("not all known"))) << unknown.why.toStdString();
    EXPECT_EQ(store->resumeCareer(continued), std::nullopt);
    EXPECT_EQ(store->career(continued)->ending, Ending::Left);
    expectWhole();
}

// Refuses the bookie's money and accepts every other box.
class HonestView : public battenley::testing::QuietPlayerView {
public:
    Answer showMessage(const Message& message) override
    {
        return message.buttons == Buttons::OkCancel ? Answer::Cancel : Answer::Ok;
    }
};

// A new career played through the real press from `seed`, a bat bought
// whenever the old one is half worn and the best practice it can pay for, for `matches` matches or
// until the rules end it. Every match and bat goes to `store` when one is given.
struct PressedCareer {
    CareerRecord record;
    std::vector<int> levelAfter;  // the level after each match
    std::vector<bool> promoted;   // whether each match brought a promotion
    bool ended = false;           // the rules ended it
};

PressedCareer pressCareer(std::uint32_t seed, std::size_t matches, HistoryStore* store = nullptr,
                          CareerId id = CareerId::None)
{
    battenley::testing::FakeClock clock(40000.37, 0.37);
    Random random(clock, seed);
    HonestView view;
    CareerRun run;
    PressedCareer career;
    career.record = newRecord();
    CareerRecord& r = career.record;
    while (career.levelAfter.size() < matches) {
        if (r.batPercentage.lenientValue() <= 50 && batAffordable(r)) {
            buyBat(r);
            if (store) {
                EXPECT_TRUE(store->recordBatPurchase(id, r)) << store->problem().toStdString();
            }
        }
        // The best practice the balance pays for while keeping a bat's price.
        for (const int option : {1, 2, 0}) {
            const auto at = static_cast<std::size_t>(option);
            if (practiceEnabled(r)[at]
                && r.balance.lenientValue() - kPracticeOptions[at].price >= kBatPrice) {
                practise(r, option);
                if (store) {
                    EXPECT_TRUE(store->recordPractice(id, option, r))
                        << store->problem().toStdString();
                }
                break;
            }
        }
        PressContext context{random, view, kRavi, run};
        const PressEnd end = playNextMatch(r, context);
        if (store) {
            EXPECT_TRUE(store->recordMatch(id, r, context.events, end))
                << store->problem().toStdString();
        }
        career.levelAfter.push_back(r.level);
        career.promoted.push_back(context.events.promoted);
        if (end != PressEnd::Played) {
            career.ended = true;
            break;
        }
    }
    return career;
}

TEST_F(HistoryTest, OlderStoreCareerPlayedByThePressComesBackAsItStood)
{
    // Where to leave careers: at the match that won a promotion (the new
    // level's counts are that match's alone), a match after it, and at the
    // captaincy, which keeps the counts. Found by playing seeds without a
    // store first.
    struct Stop {
        std::uint32_t seed;
        std::size_t matches;
    };
    std::vector<Stop> stops;
    bool captaincy = false;
    constexpr std::size_t kLongest = 260;
    for (std::uint32_t seed = 1; seed < 400 && (stops.size() < 8 || !captaincy); ++seed) {
        const PressedCareer played = pressCareer(seed, kLongest);
        for (std::size_t i = 0; i < played.promoted.size(); ++i) {
            if (!played.promoted[i])
                continue;
            const bool captain = played.levelAfter[i] == kCaptainLevel;
            if (captain && captaincy)
                continue;
            captaincy = captaincy || captain;
            stops.push_back({seed, i + 1});
            if (i + 2 < played.levelAfter.size())
                stops.push_back({seed, i + 2});
        }
    }
    ASSERT_TRUE(captaincy) << "no seed reached the captaincy";

    std::vector<std::pair<CareerId, CareerRecord>> left;
    {
        auto store = openStore();
        for (const Stop& stop : stops) {
            const CareerId id = store->beginCareer(kRavi, newRecord());
            const PressedCareer played = pressCareer(stop.seed, stop.matches, store.get(), id);
            ASSERT_FALSE(played.ended);
            ASSERT_TRUE(store->endCareer(id, Ending::Left, played.record));
            left.emplace_back(id, played.record);
        }
    }
    forgetSavedGames(path());

    auto store = openStore();
    for (std::size_t i = 0; i < left.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "seed " << stops[i].seed << ", " << stops[i].matches
                                          << " matches, level " << int(left[i].second.level));
        const std::optional<std::string> bytes = store->resumeCareer(left[i].first);
        ASSERT_TRUE(bytes) << store->problem().toStdString();
        EXPECT_EQ(*bytes, savedGameOf(left[i].second));
    }
    expectWhole();
}

// A match kept with the bookie's call open: the answer goes to that match
// and the career, and a career left before answering owes it on resume.
TEST_F(HistoryTest, ABookiesCallIsAnsweredInItsMatchOrOwedOnResume)
{
    CareerRecord r = newRecord();
    auto store = openStore();
    const CareerId id = store->beginCareer(kRavi, r);
    MatchEvents offered;
    offered.bookie = MatchEvents::Bookie::Offered;

    // No open call: an answer has nothing to go to.
    ASSERT_TRUE(play(*store, id, r, 12));
    EXPECT_FALSE(store->bookieWaiting(id));
    EXPECT_FALSE(store->recordBookieAnswer(id, r, MatchEvents::Bookie::Refused, PressEnd::Played));
    EXPECT_NE(store->problem(), QString());
    EXPECT_FALSE(store->recordBookieAnswer(id, r, MatchEvents::Bookie::Offered, PressEnd::Played));

    // Refused, once only.
    ASSERT_TRUE(play(*store, id, r, 20, 0, offered));
    EXPECT_TRUE(store->bookieWaiting(id));
    ASSERT_TRUE(store->recordBookieAnswer(id, r, MatchEvents::Bookie::Refused, PressEnd::Played))
        << store->problem().toStdString();
    EXPECT_FALSE(store->bookieWaiting(id));
    EXPECT_FALSE(store->recordBookieAnswer(id, r, MatchEvents::Bookie::Taken, PressEnd::Played));
    EXPECT_EQ(store->matches(id).back().bookie, MatchEvents::Bookie::Refused);

    // Left with the call open: resumed from the match as drawn, the call owed.
    ASSERT_TRUE(play(*store, id, r, 7, 0, offered));
    const CareerRecord drawn = r;
    ASSERT_TRUE(store->endCareer(id, Ending::Left, r));
    store.reset();
    store = openStore();
    EXPECT_TRUE(store->bookieWaiting(id));
    EXPECT_EQ(store->resumeCareer(id), savedGameOf(drawn));

    // Taken and found guilty: the money in the match, the step and the
    // career, which ends there.
    r.balance = numberText(r.balance.lenientValue() + 60000);
    ASSERT_TRUE(store->recordBookieAnswer(id, r, MatchEvents::Bookie::Taken, PressEnd::FoundGuilty))
        << store->problem().toStdString();
    const MatchEntry last = store->matches(id).back();
    EXPECT_EQ(last.bookie, MatchEvents::Bookie::Taken);
    EXPECT_EQ(last.balance, r.balance.text());
    const std::optional<CareerSummary> career = store->career(id);
    ASSERT_TRUE(career);
    EXPECT_EQ(career->ending, Ending::FoundGuilty);
    EXPECT_EQ(career->balance, r.balance.text());
    EXPECT_EQ(career->matches, 3);
    EXPECT_FALSE(store->bookieWaiting(id));
    // The step keeps the saved game of the record after the answer.
    RawFile file(path());
    EXPECT_EQ(file.value(QStringLiteral("SELECT count(*) FROM steps WHERE digest = ?"),
                         {HistoryStore::digestOf(savedGameOf(r))})
                  .toInt(),
              1);
}

}  // namespace
}  // namespace battenley::history::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// A match its keeper hears of before the player sees any of it: the press
// plays the same for the player, boxes, answers and draws alike, and what
// the keeper hears is what the boxes leave behind.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "core/career_record.h"
#include "doubles/boxed_matches.h"
#include "doubles/draws.h"
#include "doubles/fake_player_view.h"
#include "doubles/record_builder.h"
#include "doubles/scripted_random.h"
#include "match/press.h"

namespace battenley::testing {
namespace {

// A single call the keeper received, with copies of the record and events as they were at that
// moment.
struct Heard {
    CareerRecord after;
    MatchEvents events;
    PressEnd end;
    std::size_t viewCallsBefore;  // what the player had seen of the press by then
};

// Puts each MatchKeeper call into drawn or answered, stamped with the number of calls the fake
// view had logged so far. It holds a reference to the view, so the view must outlive it.
class ListeningKeeper final : public MatchKeeper {
public:
    explicit ListeningKeeper(const FakePlayerView& view) : view_(view) { }
    std::vector<Heard> drawn;
    std::vector<Heard> answered;

    void matchDrawn(const CareerRecord& after, const MatchEvents& events, PressEnd end) override
    {
        drawn.push_back({after, events, end, view_.calls.size()});
    }
    void bookieAnswered(const CareerRecord& after, const MatchEvents& events, PressEnd end) override
    {
        answered.push_back({after, events, end, view_.calls.size()});
    }

private:
    const FakePlayerView& view_;
};

// Checks field by field, so a failure names the field that differs.
void expectSameEvents(const MatchEvents& a, const MatchEvents& b)
{
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.reportLine, b.reportLine);
    EXPECT_EQ(a.thousandRuns, b.thousandRuns);
    EXPECT_EQ(a.promoted, b.promoted);
    EXPECT_EQ(a.newHighScore, b.newHighScore);
    EXPECT_EQ(a.batWornOut, b.batWornOut);
    EXPECT_EQ(a.bookie, b.bookie);
}

const HomeDetails kHome{"Kabir", "Pune", "Maharashtra", "India"};

// Everything a single run of the press touches, kept together so two runs of the same boxed match
// can be compared.
struct Pressed {
    CareerRecord record;
    FakePlayerView view;
    ScriptedRandom random;
    MatchEvents events;
    PressEnd end = PressEnd::Played;
};

// Plays the match's press, kept by `keeper` or by nobody.
void press(const BoxedMatch& match, Pressed& out, ListeningKeeper* keeper)
{
    out.record = match.record();
    // Points the view at this run's own record, so the boxes it records are tied to this record
    // and not another run's.
    out.view.watched = &out.record;
    out.view.answers.assign(match.answers.begin(), match.answers.end());
    // The press takes answers and draws in order. A draw left over fails the test, because the
    // press asked the generator fewer times than scripted.
    const std::vector<float> draws = match.draws();
    out.random.script.assign(draws.begin(), draws.end());
    CareerRun run;
    PressContext context{out.random, out.view, kHome, run, keeper};
    // playNextMatch changes out.record in place and returns how the press ended. The events it
    // gathered are then read from the context.
    out.end = playNextMatch(out.record, context);
    out.events = context.events;
    EXPECT_TRUE(out.random.script.empty()) << "scripted draws were left over";
}

TEST(KeptMatch, ThePlayerSeesTheSamePressAndTheKeeperHearsItBeforeTheFirstBox)
{
    // Each boxed match runs twice, once with no keeper and once with one. Having a keeper must
    // change nothing the player or the generator sees.
    for (const BoxedMatch& match : boxedMatches()) {
        SCOPED_TRACE(match.name);
        Pressed unkept;
        press(match, unkept, nullptr);
        Pressed kept;
        // Stamps from this keeper count the calls of the kept run only.
        ListeningKeeper keeper(kept.view);
        press(match, kept, &keeper);

        // The same for the player, and the same questions of the generator.
        EXPECT_EQ(kept.end, match.end);
        EXPECT_EQ(kept.view.titles(), match.titles);
        EXPECT_EQ(kept.end, unkept.end);
        EXPECT_EQ(kept.view.calls, unkept.view.calls);
        ASSERT_EQ(kept.view.messages.size(), unkept.view.messages.size());
        for (std::size_t i = 0; i < kept.view.messages.size(); ++i) {
            EXPECT_EQ(kept.view.messages[i].prompt, unkept.view.messages[i].prompt);
            EXPECT_EQ(kept.view.messages[i].recordAtBox, unkept.view.messages[i].recordAtBox)
                << "box " << i << " came up over another record";
        }
        EXPECT_EQ(kept.record, unkept.record);
        // The generator's log must match, meaning the keeper caused no extra or missing draws.
        EXPECT_EQ(kept.random.log, unkept.random.log);
        expectSameEvents(kept.events, unkept.events);

        // Heard once, before the player saw anything of the match.
        ASSERT_EQ(keeper.drawn.size(), 1u);
        const Heard& drawn = keeper.drawn[0];
        // Zero means the keeper heard of the match before any call reached the view.
        EXPECT_EQ(drawn.viewCallsBefore, 0u);
        // A negative bookieBox marks a match with no bookie's box.
        const bool offered = match.bookieBox >= 0;
        if (!offered) {
            // With no offer, the single drawn call already holds the final record, end and events.
            EXPECT_EQ(drawn.after, kept.record) << "the record as the boxes leave it";
            EXPECT_EQ(drawn.end, kept.end);
            expectSameEvents(drawn.events, kept.events);
            EXPECT_TRUE(keeper.answered.empty());
            continue;
        }
        // A bookie's call: the match is heard with the offer open, the
        // answer as soon as given, before any verdict is shown.
        EXPECT_EQ(drawn.events.bookie, MatchEvents::Bookie::Offered);
        EXPECT_EQ(drawn.end, PressEnd::Played);
        // The drawn call carries the balance before any answer to the bookie.
        EXPECT_EQ(drawn.after.balance, "1600");
        ASSERT_EQ(keeper.answered.size(), 1u);
        const Heard& answered = keeper.answered[0];
        EXPECT_EQ(answered.after, kept.record);
        EXPECT_EQ(answered.end, kept.end);
        expectSameEvents(answered.events, kept.events);
        // The call just before the answer was heard must be the bookie's box. at() throws if the
        // count were zero.
        EXPECT_EQ(kept.view.calls.at(answered.viewCallsBefore - 1), "box:A Bookie Seeks You...");
    }
}

// Calls answerBookieOffer directly with an offer already open and a score of 12. Refusing keeps
// 1600; taking raises it to 61600, and a single draw then settles the verdict.
TEST(KeptMatch, AnOfferPutAgainCountsAsInTheMatch)
{
    const struct {
        Answer answer;
        std::vector<float> draws;
        PressEnd end;
        const char* balance;
        MatchEvents::Bookie bookie;
    } cases[] = {
        {Answer::Cancel, {}, PressEnd::Played, "1600", MatchEvents::Bookie::Refused},
        {Answer::Ok, {kInnocent}, PressEnd::Played, "61600", MatchEvents::Bookie::Taken},
        {Answer::Ok, {kGuilty}, PressEnd::FoundGuilty, "61600", MatchEvents::Bookie::Taken},
    };
    for (const auto& c : cases) {
        CareerRecord record = RecordBuilder(kabir()).balance("1600");
        FakePlayerView view;
        view.answers = {c.answer};
        ScriptedRandom random;
        random.script.assign(c.draws.begin(), c.draws.end());
        CareerRun run;
        ListeningKeeper keeper(view);
        PressContext context{random, view, kHome, run, &keeper};
        context.events.score = 12;
        context.events.bookie = MatchEvents::Bookie::Offered;

        EXPECT_EQ(answerBookieOffer(record, context), c.end);
        EXPECT_TRUE(random.script.empty());
        EXPECT_EQ(record.balance, c.balance);
        ASSERT_EQ(keeper.answered.size(), 1u);
        EXPECT_EQ(keeper.answered[0].events.bookie, c.bookie);
        EXPECT_EQ(keeper.answered[0].events.score, 12) << "the match's own events go on";
        EXPECT_EQ(keeper.answered[0].after, record);
        EXPECT_EQ(keeper.answered[0].end, c.end);
        // An offer answered on its own is heard only as answered, never as drawn.
        EXPECT_TRUE(keeper.drawn.empty());
        // A guilty verdict adds its box and three closing calls after the bookie's box; otherwise
        // the bookie's box is the only call.
        if (c.end == PressEnd::FoundGuilty)
            EXPECT_EQ(
                view.calls,
                (std::vector<std::string>{"box:A Bookie Seeks You...", "box:You Are Found Guilty",
                                          "closeStatistics", "hideReport", "showMenu"}));
        else
            EXPECT_EQ(view.calls, (std::vector<std::string>{"box:A Bookie Seeks You..."}));
    }
}

}  // namespace
}  // namespace battenley::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/press.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "career/progression.h"
#include "career/spending.h"
#include "core/checked.h"
#include "core/number_rounding.h"
#include "core/number_writing.h"
#include "match/career_messages.h"
#include "match/draw_tape.h"
#include "match/screenless_player_view.h"

namespace battenley {
namespace {

double strictOrThrow(const NumberText& text, const char* what)
{
    const auto value = text.strictValue();
    if (!value)
        throw CareerDataError(std::string("The career cannot go on: its ") + what
                              + " is not a number.");
    return *value;
}

// Rating moves with the band the score falls in: -3 below 10, then -1, 1,
// 2, 3, 4 from 10, 15, 20, 30, 40, and 5 from 50. Counted from the bands'
// lower bounds, without a branch for the processor to guess: the score is
// chance itself. (The score is a number here: one that is not throws when
// it is added to the total runs.)
double ratingChange(double score)
{
    return -3 + 2 * (score >= 10) + 2 * (score >= 15) + (score >= 20) + (score >= 30)
        + (score >= 40) + (score >= 50);
}

// The bat's share of the score, (bat / 10) / 6, divided just as written. The
// two divisions stand on the way to every other value of the match, so the
// conditions a bat goes through come from a table of the same quotients.
const std::array<double, 101> kBatFactors = [] {
    std::array<double, 101> factors{};
    for (std::size_t bat = 0; bat < factors.size(); ++bat)
        factors[bat] = (static_cast<int>(bat) / 10.0) / 6.0;
    return factors;
}();

double batFactor(std::int16_t bat)
{
    if (bat >= 0 && static_cast<std::size_t>(bat) < kBatFactors.size())
        return kBatFactors[static_cast<std::size_t>(bat)];
    return (bat / 10.0) / 6.0;
}

// What the match itself comes to, worked out before anything is written so
// that a value the rules cannot use leaves the record as it was.
struct MatchResult {
    double balance;  // the salary added
    std::int32_t matches;
    std::int16_t batCondition;  // after this match's wear
    double skill;
    double score;
    std::int32_t fifties;
    std::int32_t hundreds;
    int catches;
    std::int32_t totalCatches;
    std::int32_t totalRuns;
    double rawAverage;
    double rating;  // the score's band added, as its text reads back, then the catches
};

MatchResult playMatch(const CareerRecord& record, RandomSource& random)
{
    MatchResult m{};
    m.balance = record.balance.lenientValue() + record.salary.lenientValue();
    if (!std::isfinite(m.balance))
        throw CareerDataError("The career cannot go on: its balance is out of range.");
    m.matches = storeChecked<std::int32_t>(record.matches.count() + 1.0, "The number of matches");
    // The average divides by the matches: a damaged count of -1 leaves it
    // nothing to divide by.
    if (m.matches == 0)
        throwOutOfRange("The number of matches");

    // Every match wears the bat by five. The bat is a sixteen-bit figure: one
    // below -32763 has no room for the wear, and the career ends here, before
    // the match changes anything.
    const std::optional<double> bat = record.batPercentage.strictValue();
    const std::optional<std::int16_t> wornFrom = bat ? roundedInt16(*bat) : std::nullopt;
    if (!wornFrom)
        throw CareerDataError("The career cannot go on: its bat percentage is not a whole number.");
    m.batCondition = storeChecked<std::int16_t>(*wornFrom - 5.0, "The bat percentage");

    // The score: the worn bat and the skill scale one draw.
    const double q = batFactor(m.batCondition);
    m.skill = strictOrThrow(record.skill, "skill");
    // The draw takes its argument in single precision: a skill whose share
    // lies beyond it cannot be played.
    const double drawArgument = m.skill * q;
    if (!(std::fabs(drawArgument) <= std::numeric_limits<float>::max()))
        throw CareerDataError("The career cannot go on: its skill is out of range.");
    const double r = random.draw(static_cast<float>(drawArgument));
    m.score = floorOf((r * m.skill) * q);

    // Counted without a branch, as the rating is: the score is chance.
    m.fifties = storeChecked<std::int32_t>(
        record.fifties.count() + static_cast<double>(m.score >= 50), "The number of fifties");
    m.hundreds = storeChecked<std::int32_t>(
        record.hundreds.count() + static_cast<double>(m.score >= 100), "The number of hundreds");

    // Catches are drawn after a reseed from the clock.
    random.reseedFromClock();
    const int c = random.drawBelow(10);
    m.catches = 2 * (c == 6) + (c == 3);
    m.totalCatches = storeChecked<std::int32_t>(
        m.catches + static_cast<double>(record.totalCatches.count()), "The total catches");
    m.totalRuns = storeChecked<std::int32_t>(record.totalRuns.count() + m.score, "The total score");
    m.rawAverage = static_cast<double>(m.totalRuns) / m.matches;

    // The rating takes the band's change through its text before the
    // catches are added to it.
    const double ratingAfterScore =
        numberTextValue(record.rating.lenientValue() + ratingChange(m.score));
    m.rating = ratingAfterScore + m.catches;
    return m;
}

void writeMatch(CareerRecord& record, const MatchResult& m)
{
    record.balance.set(m.balance);
    record.matches.set(m.matches);
    record.batPercentage.set(m.batCondition);
    record.matchScore.set(m.score);
    record.fifties.update(m.fifties);
    record.hundreds.update(m.hundreds);
    record.matchCatches.set(m.catches);
    record.totalCatches.set(m.totalCatches);
    record.totalRuns.set(m.totalRuns);
    record.average.setHundredths(roundHalfEven(m.rawAverage * 100));
    record.rating.set(m.rating);
}

// Skill news: each rule that applies overwrites the report's line. Returns
// the skill the rest of the press judges by.
double tellSkillNews(CareerRecord& record, const MatchResult& m, PressContext& context)
{
    PlayerView& view = context.view;
    double skill = m.skill;
    const auto news = [&](std::string_view line, double change) {
        view.setReportMessage(line);
        context.events.reportLine = line;
        skill += change;
        record.skill.set(skill);
    };
    if (m.score >= m.skill - 3)
        news(kSkillRewardNews, 5);
    if (m.score <= 5)
        news(kSkillLossNews, -3);
    if (record.totalRuns.count() >= 1000 && !context.run.thousandRunBonusGiven) {
        news(kThousandRunsNews, 5);
        context.run.thousandRunBonusGiven = true;
        context.events.thousandRuns = true;
    }
    return skill;
}

// Below the captaincy, a player who qualifies is selected one time in five.
void promoteWhenSelected(CareerRecord& record, const MatchResult& m, PressContext& context)
{
    if (record.level < kClubLevel || record.level >= kCaptainLevel)
        return;
    const bool due =
        promotionDue(record.matches.count(), m.rawAverage, record.rating.lenientValue());
    if (!due || context.random.drawBelow(5) != 3)
        return;
    ++record.level;
    context.events.promoted = true;
    enterLevel(record, record.level, context.home, context.view);
}

void showReport(const CareerRecord& record, PlayerView& view)
{
    view.setReportScore(record.matchScore);
    view.setReportCatches(record.matchCatches);
    view.hideStatistics();
    view.showReport();
}

bool announceHighScore(CareerRecord& record, double score, PlayerView& view)
{
    if (score <= record.highScore.lenientValue())
        return false;
    // The prompt already ends in a blank; the score's sign position adds
    // another for a score of zero or more.
    const std::string_view signPosition = score >= 0 ? " " : "";
    view.showMessage({.prompt = {kHighScorePrompt, signPosition, record.matchScore.text(), "."},
                      .icon = Icon::Information});
    record.highScore.set(score);
    return true;
}

// Every ending leaves the same way: statistics closed, report hidden, menu up.
PressEnd endCareer(PlayerView& view, const Message& why, PressEnd how)
{
    view.showMessage(why);
    view.closeStatistics();
    view.hideReport();
    view.showMenu();
    return how;
}

// A worn-out bat, too little skill, too many poor matches. The bat is as this
// match wrote it: nothing since has changed it.
std::optional<PressEnd> endingAfterMatch(const CareerRecord& record, const MatchResult& m,
                                         double skill, PressContext& context)
{
    PlayerView& view = context.view;
    const double rawAverage = m.rawAverage;
    if (m.batCondition <= 0) {
        context.events.batWornOut = true;
        view.showMessage(kBatUnplayable);
        view.openBatStore();
        if (record.balance.lenientValue() < kBatPrice) {
            view.hideBatStore();
            return endCareer(view, kNoMoneyForBat, PressEnd::NoMoneyForBat);
        }
    }
    if (skill < 5 && rawAverage < 12)
        return endCareer(view, kSkillExhausted, PressEnd::SkillExhausted);
    if (record.matches.count() > 30 && rawAverage < 15)
        return endCareer(view, kFired, PressEnd::Fired);
    return std::nullopt;
}

// The press up to a bookie's call: the match, its news, its boxes and any
// ending it leads to. One match in twenty-five that goes on, a bookie calls.
struct UpToBookie {
    PressEnd end = PressEnd::Played;
    bool bookieCalls = false;
};

UpToBookie playUpToBookie(CareerRecord& record, PressContext& context)
{
    PlayerView& view = context.view;
    const MatchResult m = playMatch(record, context.random);
    context.events.score = m.score;
    writeMatch(record, m);

    const double skill = tellSkillNews(record, m, context);

    if (retirementDue(record)) {
        announceRetirement(view);
        view.closeStatistics();
        view.showMenu();
        return {PressEnd::Retired};
    }
    promoteWhenSelected(record, m, context);

    showReport(record, view);
    context.events.newHighScore = announceHighScore(record, m.score, view);

    if (const std::optional<PressEnd> end = endingAfterMatch(record, m, skill, context))
        return {*end};
    return {PressEnd::Played, context.random.drawBelow(25) == 10};
}

// Boxes nobody sees, for a rehearsal: their answers never change the match.
class UnseenPlayer final : public ScreenlessPlayerView {
public:
    Answer showMessage(const Message&) override { return Answer::Ok; }
};

// A kept match is rehearsed first on a copy, out of sight, from draws taken
// once; the keeper hears of it as the boxes will leave it, and then the
// player sees it played from the very same draws.
UpToBookie playKept(CareerRecord& record, PressContext& context)
{
    DrawTape tape(context.random);
    CareerRecord ahead = record;
    CareerRun runAhead = context.run;
    UnseenPlayer unseen;
    PressContext rehearsal{tape, unseen, context.home, runAhead};
    const UpToBookie drawn = playUpToBookie(ahead, rehearsal);
    if (drawn.bookieCalls)
        rehearsal.events.bookie = MatchEvents::Bookie::Offered;
    context.keeper->matchDrawn(ahead, rehearsal.events, drawn.end);

    tape.replay();
    PressContext shown{tape, context.view, context.home, context.run};
    const UpToBookie played = playUpToBookie(record, shown);
    context.events = shown.events;
    return played;
}

}  // namespace

PressEnd playNextMatch(CareerRecord& record, PressContext& context)
{
    context.events = {};
    const UpToBookie drawn =
        context.keeper ? playKept(record, context) : playUpToBookie(record, context);
    if (!drawn.bookieCalls)
        return drawn.end;
    return answerBookieOffer(record, context);
}

// Money taken may come to an inquiry at once.
PressEnd answerBookieOffer(CareerRecord& record, PressContext& context)
{
    PlayerView& view = context.view;
    const bool tookMoney = view.showMessage(kBookieOffer) == Answer::Ok;
    context.events.bookie = tookMoney ? MatchEvents::Bookie::Taken : MatchEvents::Bookie::Refused;
    PressEnd end = PressEnd::Played;
    if (tookMoney) {
        record.balance.set(record.balance.lenientValue() + 60000);
        const int verdict = context.random.drawBelow(kBookieVerdictDraws);
        if (verdict >= kFirstGuiltyVerdict)
            end = PressEnd::FoundGuilty;
    }
    if (context.keeper)
        context.keeper->bookieAnswered(record, context.events, end);
    if (end == PressEnd::FoundGuilty)
        return endCareer(view, kFoundGuilty, PressEnd::FoundGuilty);
    return PressEnd::Played;
}

}  // namespace battenley

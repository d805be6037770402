#include "match/press.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "career/progression.h"
#include "core/checked.h"
#include "core/convert.h"
#include "match/career_messages.h"

namespace battenley {
namespace {

double strictOrThrow(std::string_view text, const char* what)
{
    const auto value = strictReal(text);
    if (!value)
        throw CareerDataError(std::string("The career cannot go on: its ") + what
                              + " is not a number.");
    return *value;
}

// Rating moves with the band the score falls in.
double ratingChange(double score)
{
    if (score < 10) return -3;
    if (score < 15) return -1;
    if (score < 20) return 1;
    if (score < 30) return 2;
    if (score < 40) return 3;
    if (score < 50) return 4;
    return 5;
}

// What the match itself comes to, worked out before anything is written so
// that a value the rules cannot use leaves the record as it was.
struct MatchResult {
    double balance;
    std::int32_t mtch;
    std::int16_t bat;
    double skill;
    double score;
    std::int32_t fif;
    std::int32_t hun;
    int catches;
    std::int32_t tc;
    std::int32_t tr;
    double rawAverage;
    double rating;
};

MatchResult playMatch(const CareerRecord& record, RandomSource& random)
{
    MatchResult m{};
    m.balance = lenientParse(record.balance) + lenientParse(record.salary);
    if (!std::isfinite(m.balance))
        throw CareerDataError("The career cannot go on: its balance is out of range.");
    m.mtch = storeChecked<std::int32_t>(static_cast<double>(record.mtch) + 1, "The number of matches");

    const auto wornFrom = strictInt16(record.batpercentage);
    if (!wornFrom)
        throw CareerDataError("The career cannot go on: its bat percentage is not a whole number.");
    m.bat = storeChecked<std::int16_t>(static_cast<double>(*wornFrom) - 5, "The bat percentage");

    // The score: the worn bat and the skill scale one draw.
    const double q = (m.bat / 10.0) / 6.0;
    m.skill = strictOrThrow(record.skill, "skill");
    const double a = m.skill * q;
    const double r = random.draw(static_cast<float>(a));
    m.score = std::floor((r * m.skill) * q);

    m.fif = m.score >= 50 ? storeChecked<std::int32_t>(record.fif + 1.0, "The number of fifties") : record.fif;
    m.hun = m.score >= 100 ? storeChecked<std::int32_t>(record.hun + 1.0, "The number of hundreds") : record.hun;

    random.reseedFromClock();
    const int c = random.drawBelow(10);
    m.catches = c == 6 ? 2 : (c == 3 ? 1 : 0);
    m.tc = storeChecked<std::int32_t>(m.catches + static_cast<double>(record.tc), "The total catches");
    m.tr = storeChecked<std::int32_t>(static_cast<double>(record.tr) + m.score, "The total score");
    m.rawAverage = static_cast<double>(m.tr) / m.mtch;

    m.rating = lenientParse(record.rating) + ratingChange(m.score);
    if (m.catches > 0)
        m.rating += m.catches;
    return m;
}

void writeMatch(CareerRecord& record, const MatchResult& m)
{
    static constexpr std::array<std::string_view, 3> kCatchTexts = {"0", "1", "2"};
    record.fval = 0;
    assignNumberText(record.balance, m.balance);
    record.mtch = m.mtch;
    assignIntegerText(record.matchesplayed, m.mtch);
    record.bat = m.bat;
    assignIntegerText(record.batpercentage, m.bat);
    assignNumberText(record.matchscore, m.score);
    if (m.fif != record.fif) {
        record.fif = m.fif;
        assignIntegerText(record.fifties, m.fif);
    }
    if (m.hun != record.hun) {
        record.hun = m.hun;
        assignIntegerText(record.hundreds, m.hun);
    }
    record.matchcatches.assign(kCatchTexts[static_cast<std::size_t>(m.catches)]);
    record.tc = m.tc;
    assignIntegerText(record.totalcatches, m.tc);
    record.tr = m.tr;
    assignIntegerText(record.totalscore, m.tr);
    assignNumberText(record.average, roundHalfEven(m.rawAverage * 100) / 100);
    assignNumberText(record.rating, m.rating);
}

// Every ending but retirement leaves the same way.
PressEnd endCareer(Screens& screens, PressEnd how)
{
    screens.closeStatistics();
    screens.hideReport();
    screens.showMenu();
    return how;
}

void announceHighScore(Screens& screens, double score)
{
    // The prompt already ends in a blank; the score's sign position adds
    // another for a score of zero or more.
    std::array<char, 128 + 400> prompt{};
    std::size_t n = kHighScorePrompt.copy(prompt.data(), kHighScorePrompt.size());
    if (score >= 0)
        prompt[n++] = ' ';
    std::string scoreText;
    assignNumberText(scoreText, score);
    n += scoreText.copy(prompt.data() + n, prompt.size() - n - 1);
    prompt[n++] = '.';
    screens.showMessage({.prompt = std::string_view(prompt.data(), n),
                         .icon = Icon::Information});
}

}  // namespace

PressEnd playNextMatch(CareerRecord& record, PressContext& context)
{
    Screens& screens = context.screens;
    const MatchResult m = playMatch(record, context.random);
    writeMatch(record, m);

    double skill = m.skill;
    const double score = m.score;
    const double rawAverage = m.rawAverage;

    // Skill news: each rule that applies overwrites the line.
    if (score >= skill - 3) {
        screens.setReportMessage(kSkillRewardNews);
        skill += 5;
        assignNumberText(record.skill, skill);
    }
    if (score <= 5) {
        screens.setReportMessage(kSkillLossNews);
        skill -= 3;
        assignNumberText(record.skill, skill);
    }
    if (record.tr >= 1000 && !context.run.flag) {
        screens.setReportMessage(kThousandRunsNews);
        skill += 5;
        assignNumberText(record.skill, skill);
        context.run.flag = true;
    }

    if (retirementDue(record)) {
        retire(screens);
        return PressEnd::Retired;
    }

    if (record.currentlevel >= 0 && record.currentlevel <= 3 && promotionDue(record, rawAverage)
        && context.random.drawBelow(5) == 3) {
        ++record.currentlevel;
        const std::int16_t level = record.currentlevel;
        refresho(record, level, context.home, screens);
    }

    screens.setReportScore(record.matchscore);
    screens.setReportCatches(record.matchcatches);
    screens.hideStatistics();
    screens.showReport();

    if (score > lenientParse(record.highscore)) {
        announceHighScore(screens, score);
        assignNumberText(record.highscore, score);
    }

    if (lenientParse(record.batpercentage) <= 0) {
        screens.showMessage(kBatUnplayable);
        screens.openBatStore();
        if (strictOrThrow(record.balance, "balance") < 4000) {
            screens.hideBatStore();
            screens.showMessage(kNoMoneyForBat);
            return endCareer(screens, PressEnd::NoMoneyForBat);
        }
    }

    if (skill < 5 && rawAverage < 12) {
        screens.showMessage(kSkillExhausted);
        return endCareer(screens, PressEnd::SkillExhausted);
    }
    if (record.mtch > 30 && rawAverage < 15) {
        screens.showMessage(kFired);
        return endCareer(screens, PressEnd::Fired);
    }

    if (context.random.drawBelow(25) == 10 && screens.showMessage(kBookieOffer) == Answer::Ok) {
        assignNumberText(record.balance, lenientParse(record.balance) + 60000);
        record.fval = 1;
    }
    if (record.fval == 1) {
        const int verdict = context.random.drawBelow(5);
        if (verdict == 3 || verdict == 4) {
            screens.showMessage(kFoundGuilty);
            return endCareer(screens, PressEnd::FoundGuilty);
        }
    }
    return PressEnd::Played;
}

}  // namespace battenley

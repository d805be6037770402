// SPDX-License-Identifier: GPL-3.0-or-later
// A career's milestones from its match log alone: tables of lines, each
// with what the career came with and the milestones it must give.
#include <QtTest>

#include <vector>

#include "ui/career_book/career_book_text.h"
#include "ui/career_book/milestones.h"

using namespace battenley;
using namespace battenley::ui::career_book;
using Kind = Milestone::Kind;

namespace {

// One match of a test line: its score, and the level it was promoted to
// (none when it was not a promotion).
struct Played {
    // May be negative, as the -2 and -100 rows use.
    std::int64_t score;
    // -1 means no promotion; lineOf treats any value of 0 or more as one.
    int promotedTo = -1;
};

// The line, numbered after the `before` matches a career came with.
std::vector<history::MatchEntry> lineOf(const std::vector<Played>& played, std::int64_t before = 0)
{
    std::vector<history::MatchEntry> line;
    // Each line starts at the club level; a promotion's level carries on to later matches, so in
    // {22, 2}, {3} the score 3 is played at level 2.
    int level = kClubLevel;
    for (const Played& p : played) {
        history::MatchEntry match;
        // Numbering continues from before: with before 40, the first entry is match 41.
        match.number = before + static_cast<std::int64_t>(line.size()) + 1;
        match.score = p.score;
        match.promoted = p.promotedTo >= 0;
        if (match.promoted)
            level = p.promotedTo;
        match.level = level;
        line.push_back(match);
    }
    return line;
}

// A firstMatch of 0 means "same as match", so at(3, LongestRun, 1) starts at match 3 while at(2,
// LongestRun, 2, 1) is a run of two from match 1; a real first match of 0 cannot be given.
Milestone at(std::int64_t match, Kind kind, std::int64_t value, std::int64_t firstMatch = 0)
{
    // Brace order follows Milestone's members: kind, match, value, first match.
    return {kind, match, value, firstMatch ? firstMatch : match};
}

// Text form of a list, so a mismatch prints readable lines rather than raw structs.
QString described(const std::vector<Milestone>& milestones) { return milestoneLines(milestones); }

}  // namespace

// These declarations let QTest columns and QFETCH carry these types as row data.
Q_DECLARE_METATYPE(CareerStart)
Q_DECLARE_METATYPE(std::vector<Played>)
Q_DECLARE_METATYPE(std::vector<Milestone>)

class MilestonesTest : public QObject {
    Q_OBJECT

private slots:
    // In the thousand row, 600 and 450 reach 1050 at match 2; -100 drops runs to 950 and 60 brings
    // them back to 1010 with no second 1000; 2000 then passes both 2000 and 3000 at match 5.
    void milestonesOfALine_data()
    {
        QTest::addColumn<CareerStart>("start");
        QTest::addColumn<std::int64_t>("before");
        QTest::addColumn<std::vector<Played>>("played");
        QTest::addColumn<std::vector<Milestone>>("expected");

        QTest::newRow("no match yet") << CareerStart{} << std::int64_t{0} << std::vector<Played>{}
                                      << std::vector<Milestone>{};
        // No fifty and no run of scores of 10 or more; the best, 9, is at match 2.
        QTest::newRow("every score under 10: only the best")
            << CareerStart{} << std::int64_t{0} << std::vector<Played>{{5}, {9}, {-2}}
            << std::vector<Milestone>{at(2, Kind::BestScore, 9)};
        // With nothing above zero there is no milestone at all, not even a best.
        QTest::newRow("nothing but ducks and losses: no best")
            << CareerStart{} << std::int64_t{0} << std::vector<Played>{{0}, {-3}}
            << std::vector<Milestone>{};
        // The best score and the longest run move on as the line grows; a
        // tie keeps the earlier.
        QTest::newRow("fifty, hundred, the best and the run")
            << CareerStart{} << std::int64_t{0} << std::vector<Played>{{12}, {55}, {8}, {104}, {60}}
            << std::vector<Milestone>{at(2, Kind::FirstFifty, 55), at(2, Kind::LongestRun, 2, 1),
                                      at(4, Kind::FirstHundred, 104), at(4, Kind::BestScore, 104)};
        // A single 120 gives four milestones at match 1, in this order.
        QTest::newRow("a hundred is the first fifty too")
            << CareerStart{} << std::int64_t{0} << std::vector<Played>{{120}}
            << std::vector<Milestone>{at(1, Kind::FirstFifty, 120), at(1, Kind::FirstHundred, 120),
                                      at(1, Kind::BestScore, 120), at(1, Kind::LongestRun, 1)};
        // 10 and 11 make a run of two, since 10 is not under 10; 9 breaks it; 12 and 13 make
        // another two, which does not replace the earlier. Only the final best, 13, appears.
        QTest::newRow("a run of exactly 10 goes on; the tie keeps the earlier")
            << CareerStart{} << std::int64_t{0}
            << std::vector<Played>{{10}, {11}, {9}, {12}, {13}, {4}}
            << std::vector<Milestone>{at(2, Kind::LongestRun, 2, 1), at(5, Kind::BestScore, 13)};
        // Runs fall with a negative score: the thousand is reached once.
        QTest::newRow("a thousand counts once, however runs fall; two in one match")
            << CareerStart{} << std::int64_t{0}
            << std::vector<Played>{{600}, {450}, {-100}, {60}, {2000}}
            << std::vector<Milestone>{at(1, Kind::FirstFifty, 600), at(1, Kind::FirstHundred, 600),
                                      at(2, Kind::Runs, 1000),      at(2, Kind::LongestRun, 2, 1),
                                      at(5, Kind::Runs, 2000),      at(5, Kind::Runs, 3000),
                                      at(5, Kind::BestScore, 2000)};
        // Promotions to 1, 2 and 3 give Promoted, while reaching 4 gives Captain; 20, 21, 22 run
        // three from match 1, and 23, 24 after the 3 run only two.
        QTest::newRow("each promotion, the captaincy last")
            << CareerStart{} << std::int64_t{0}
            << std::vector<Played>{{20}, {21, 1}, {22, 2}, {3}, {23, 3}, {24, 4}}
            << std::vector<Milestone>{at(2, Kind::Promoted, 1),      at(3, Kind::Promoted, 2),
                                      at(3, Kind::LongestRun, 3, 1), at(5, Kind::Promoted, 3),
                                      at(6, Kind::Captain, 4),       at(6, Kind::BestScore, 24)};
        // A career continued from a saved game of 40 matches: its fifties,
        // runs and best came with it; its matches are numbered on from 41.
        QTest::newRow("continued from a saved game")
            << CareerStart{1950, 3, 0, 80} << std::int64_t{40}
            << std::vector<Played>{{30}, {70}, {101}}
            << std::vector<Milestone>{at(42, Kind::Runs, 2000), at(43, Kind::FirstHundred, 101),
                                      at(43, Kind::BestScore, 101),
                                      at(43, Kind::LongestRun, 3, 41)};
    }

    void milestonesOfALine()
    {
        QFETCH(CareerStart, start);
        QFETCH(std::int64_t, before);
        QFETCH(std::vector<Played>, played);
        QFETCH(std::vector<Milestone>, expected);
        // For the continued row the matches are 41 to 43: 1950 runs plus 30 and 70 pass 2000 at
        // match 42, the fifties carried in rule out a first fifty, and 101 beats the 80 carried
        // in.
        const std::vector<history::MatchEntry> line = lineOf(played, before);
        const std::vector<Milestone> found = milestonesOf(start, line);
        // Text comparison first so a failure shows readable lines; the == check then catches any
        // field the text leaves out.
        QCOMPARE(described(found), described(expected));
        QVERIFY(found == expected);
    }

    // What a career came with is its totals less its line's matches.
    void startFromTotalsAndLine_data()
    {
        QTest::addColumn<std::vector<Played>>("played");
        QTest::addColumn<CareerStart>("came");

        QTest::newRow("new career") << std::vector<Played>{{55}, {120}, {-4}} << CareerStart{};
        // The totals' high score of 101 comes from the line itself, so the start cannot claim one
        // and expects 0.
        QTest::newRow("continued, its best beaten on the line")
            << std::vector<Played>{{30}, {101}} << CareerStart{1950, 3, 0, 0};
        // 130 is above anything on the line, so it must have come with the career and is kept.
        QTest::newRow("continued, its best unbeaten")
            << std::vector<Played>{{30}, {60}} << CareerStart{2200, 4, 1, 130};
        // With an empty line the start equals the totals.
        QTest::newRow("continued, no match since")
            << std::vector<Played>{} << CareerStart{500, 2, 0, 77};
    }

    void startFromTotalsAndLine()
    {
        QFETCH(std::vector<Played>, played);
        QFETCH(CareerStart, came);
        const std::vector<history::MatchEntry> line = lineOf(played);
        // Totals are built by adding each line match onto what the career came with; startOf must
        // undo exactly this.
        history::CareerSummary career;
        career.runs = came.runs;
        career.fifties = came.fifties;
        career.hundreds = came.hundreds;
        career.highScore = came.highScore;
        for (const history::MatchEntry& match : line) {
            career.runs += match.score;
            // A bool adds 0 or 1, so a score of 120 counts in both fifties and hundreds.
            career.fifties += match.score >= 50;
            career.hundreds += match.score >= 100;
            career.highScore = std::max(career.highScore, match.score);
        }
        QVERIFY(startOf(career, line) == came);
    }

    void milestonesInWords()
    {
        // Level 2 is worded as State.
        QCOMPARE(milestoneText(at(7, Kind::Promoted, 2)), QStringLiteral("Promoted to State"));
        QCOMPARE(milestoneText(at(9, Kind::Runs, 2000)), QStringLiteral("2000 runs in all"));
        QCOMPARE(milestoneText(at(30, Kind::LongestRun, 14, 17)),
                 QStringLiteral("Longest run without a score under 10: 14 matches, from match 17"));
        // A run of one is worded in the singular, without a starting match.
        QCOMPARE(milestoneText(at(3, Kind::LongestRun, 1)),
                 QStringLiteral("Longest run without a score under 10: 1 match"));
        // Lines are joined with a newline, each prefixed "Match N: ", with none after the last.
        QCOMPARE(milestoneLines({at(2, Kind::FirstFifty, 55), at(6, Kind::Captain, 4)}),
                 QStringLiteral("Match 2: First fifty: 55\nMatch 6: Made captain"));
    }
};

// QTEST_APPLESS_MAIN creates no application object; these checks build no widgets.
QTEST_APPLESS_MAIN(MilestonesTest)
#include "milestones_test.moc"

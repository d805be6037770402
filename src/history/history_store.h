// SPDX-License-Identifier: GPL-3.0-or-later
// The career history: every career and match the game has seen, kept in one
// SQLite file for the Career Book.
//
// The shell records each event as it happens; each record is one
// transaction, so a game killed at any moment leaves every event whole or
// absent. The store never throws and never shows anything: when the file
// cannot be kept it stops keeping history and problem() says why, for a
// window to show.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/career_record.h"
#include "match/press.h"

namespace battenley::history {

// A career's row in the store; 0 is no career.
enum class CareerId : std::int64_t { None = 0 };

// How a career ended. The values are written to the file: never renumber.
enum class Ending {
    InProgress = 0,
    NoMoneyForBat = 1,  // game over: a worn-out bat and no money for another
    SkillExhausted = 2,
    Fired = 3,
    FoundGuilty = 4,
    Retired = 5,
    Left = 6,  // the player walked away; loading it again carries on
};

// How a career came to the store. Written to the file: never renumber.
enum class Origin {
    New = 0,
    ContinuedFromSavedGame = 1,  // a saved game the store had not seen
};

// A career ending's number in the file: one past its place among the
// rules' endings, checked here for every ending so the file's numbers
// never move.
constexpr Ending endingOf(CareerEnding ending)
{
    return static_cast<Ending>(static_cast<int>(ending) + 1);
}
static_assert(endingOf(CareerEnding::NoMoneyForBat) == Ending::NoMoneyForBat
                  && endingOf(CareerEnding::SkillExhausted) == Ending::SkillExhausted
                  && endingOf(CareerEnding::Fired) == Ending::Fired
                  && endingOf(CareerEnding::FoundGuilty) == Ending::FoundGuilty
                  && endingOf(CareerEnding::Retired) == Ending::Retired
                  && static_cast<int>(Ending::Left) == static_cast<int>(kCareerEndings) + 1,
              "the file keeps every career ending under its own number");

// The ending a press brought; nothing for a match that was simply played.
constexpr std::optional<Ending> endingOf(PressEnd end)
{
    const std::optional<CareerEnding> ending = careerEndingOf(end);
    return ending ? std::optional<Ending>(endingOf(*ending)) : std::nullopt;
}

// One career as the hall of fame lists it. Matches, runs, catches, fifties,
// hundreds and the high score are whole-career figures: the record's own
// counts start again at every promotion, so these are the figures the career
// came with (a continued career's loaded statistics) plus its match rows.
struct CareerSummary {
    CareerId id = CareerId::None;
    HomeDetails home;
    std::string team;
    QDateTime startedAt;
    QDateTime endedAt;  // invalid while in progress
    Ending ending = Ending::InProgress;
    Origin origin = Origin::New;
    int level = kClubLevel;         // where the career stands now
    int highestLevel = kClubLevel;  // 0 club ... 4 captain
    std::int64_t matches = 0;
    std::int64_t runs = 0;
    std::int64_t catches = 0;
    std::int64_t highScore = 0;
    std::int64_t fifties = 0;
    std::int64_t hundreds = 0;
    std::int64_t batsWorn = 0;  // matches in which the bat wore out
    // As the player last saw them.
    std::string skill;
    std::string rating;
    std::string balance;
    // A line that goes on beside another career (a saved game of it loaded
    // where that one could not carry on): which career, and after how many
    // of its matches. None for any other.
    CareerId branchedFrom = CareerId::None;
    std::int64_t branchedAtMatch = 0;

    bool operator==(const CareerSummary&) const = default;
};

// One match of a career, with the figures it left behind.
struct MatchEntry {
    // As the statistics screen counts it: a career continued from a saved
    // game of 20 matches numbers its next match 21.
    std::int64_t number = 0;
    QDateTime playedAt;
    std::int64_t score = 0;
    int catches = 0;
    int level = kClubLevel;
    std::string skill;
    std::string rating;
    std::string balance;
    std::string batPercentage;
    std::string reportLine;  // the skill news, empty when there was none
    bool promoted = false;
    bool newHighScore = false;
    bool thousandRuns = false;
    bool batWornOut = false;
    MatchEvents::Bookie bookie = MatchEvents::Bookie::NotMet;

    bool operator==(const MatchEntry&) const = default;
};

// Money spent between matches: a new bat or a practice session.
struct SpendingEntry {
    enum class Kind { Bat = 2, Practice = 3 };  // as written to the file

    Kind kind = Kind::Bat;
    int practiceOption = -1;  // index into kPracticeOptions; -1 for a bat
    double price = 0;
    double skillGain = 0;
    std::int64_t afterMatch = 0;  // the number of the match before it, as matches are numbered
    QDateTime at;
    std::string skill;    // after the spending
    std::string balance;  // after the spending

    bool operator==(const SpendingEntry&) const = default;
};

// How far a reader has read along a career's line: the last step it read.
enum class LineMark : std::int64_t { Start = 0 };

// What a career's line gained after a mark, in the order played. When the
// mark is no longer on the line (a load carried the career on from an
// earlier save), or is Start, it is the whole line and `whole` says so.
struct LineSince {
    bool whole = false;
    std::vector<MatchEntry> matches;
    std::vector<SpendingEntry> spending;
    LineMark mark = LineMark::Start;  // the line's last step now: the next read's mark
};

// What loading a saved game carries on.
struct Continuation {
    CareerId id = CareerId::None;
    bool known = false;            // the store had recorded this saved game
    std::int64_t matchNumber = 0;  // the matches the career had when it was saved
};

// Whether a career can be resumed, and if not, why (for the player).
struct ResumeCheck {
    enum class Bar {
        None,     // it can be resumed
        NotKept,  // no history is kept, or it could not be read
        NoSuchCareer,
        EndedByRules,     // fired, retired, found guilty, no bat, no skill
        InPlayHere,       // this run of the game plays it
        InPlayElsewhere,  // another running copy of the game plays it
        FiguresUnknown,   // an older store's career whose last figures are not all known
    };
    Bar bar = Bar::NotKept;
    QString why;  // empty when it can be resumed
    bool resumable() const { return bar == Bar::None; }
};

class HistoryStore {
public:
    using Clock = std::function<QDateTime()>;

    // Opens or creates the store at `path`, making its folder when missing.
    // A damaged file, or one that is not this game's store, is renamed aside
    // and a fresh store begun; notice() tells of it. A file that cannot be
    // kept at all leaves the store not keeping history; problem() tells why.
    // Needs a QCoreApplication (Qt finds its SQLite driver through it).
    explicit HistoryStore(const QString& path, Clock clock = {});
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // False when nothing is being recorded; every record call then does
    // nothing and every query finds nothing.
    bool keeping() const;
    // Why history is not kept, or what the last record that failed lost and
    // why; empty when all is well.
    QString problem() const;
    // Something the player should hear once (a damaged file put aside);
    // empty once acknowledged.
    QString notice() const;
    void acknowledgeNotice();

    // At start-up, before any career begins: careers still in progress whose
    // run of the game has ended without closing them (killed, session
    // ended) are marked left. Careers of this run, and of other copies of
    // the game still running, are never touched.
    // Returns how many were marked.
    int markOpenCareersLeft();

    // A new career, from the record as it starts.
    CareerId beginCareer(const HomeDetails& home, const CareerRecord& record);

    // A loaded saved game, by the SHA-256 digest of the file's bytes. A game
    // the store knows carries on its own career from the step it was saved
    // at (see recording.cpp on the matches it leaves behind), unless that
    // career ended by the rules or another running copy of the game plays
    // it: then a new career beside it goes on from there, holding a copy of
    // its line up to the save. Any other starts a
    // career continued from a saved game, its loaded statistics counting as
    // what the career came with; the file then names that career, so loading
    // it again carries the same career on.
    Continuation continueSavedGame(const HomeDetails& home, const CareerRecord& loaded,
                                   const QByteArray& sha256);

    // One press that played a match, with the record after it. A press that
    // ended the career ends it here too.
    bool recordMatch(CareerId id, const CareerRecord& after, const MatchEvents& events,
                     PressEnd end);
    // The answer to a bookie's call in the career's last match, recorded as
    // Offered; the record after it, and the verdict's ending if any.
    bool recordBookieAnswer(CareerId id, const CareerRecord& after, MatchEvents::Bookie answer,
                            PressEnd end);
    bool recordBatPurchase(CareerId id, const CareerRecord& after);
    bool recordPractice(CareerId id, int option, const CareerRecord& after);
    // The career was saved as a file whose bytes have this digest.
    bool recordSave(CareerId id, const QByteArray& sha256);
    // The career ended outside a match (the player left it).
    bool endCareer(CareerId id, Ending ending, const CareerRecord& record);

    // Whether the career can be taken up again where it stood.
    ResumeCheck checkResume(CareerId id) const;
    // Takes the career up again: claims it for this run, puts it back in
    // progress and returns the saved game of its last step (a match,
    // practice, a bat, a load, or its start), which the game reads as it
    // would the file. Its next match carries on the same line. A career
    // recorded before steps kept their saved games is given back from its
    // last match's figures, and that saved game is kept from then on.
    // Nothing, with problem() saying why, when it cannot be resumed.
    std::optional<std::string> resumeCareer(CareerId id);
    // Whether the career's last step is a match whose bookie's call the
    // player never answered: a resumed career hears it again.
    bool bookieWaiting(CareerId id) const;

    // Every career, most runs first (then highest score, then oldest).
    std::vector<CareerSummary> hallOfFame() const;
    std::optional<CareerSummary> career(CareerId id) const;
    // The career the player left most recently (by ending it or by a run
    // that ended), for "Continue"; none when no career was left.
    std::optional<CareerSummary> latestLeft() const;
    // The career's matches in the order played, first match first: the line
    // the career actually carried on, without matches left behind by a load.
    std::vector<MatchEntry> matches(CareerId id) const;
    // Bats and practice on that same line, in the order bought.
    std::vector<SpendingEntry> spending(CareerId id) const;
    // The matches and spending of the career's line after `after`: a reader
    // following play reads each event once.
    LineSince lineSince(CareerId id, LineMark after) const;

    // The digest recordSave and continueSavedGame expect.
    static QByteArray digestOf(std::string_view savedGameBytes);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace battenley::history

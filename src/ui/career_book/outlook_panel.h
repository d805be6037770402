// SPDX-License-Identifier: GPL-3.0-or-later
// "Your Outlook": where the career in play is likely to go, from many
// continuations of a copy of its record, for each of the compared ways of
// playing side by side; and the coach's best way found for the goal the
// player picks.
//
// The panel only shows: an OutlookRunner (src/outlook) works the figures
// out in the background, and what it reports is handed to the window's
// event loop, so the panel hears of it between two events like any other.
#pragma once

#include <QFrame>

#include <cstdint>
#include <optional>
#include <vector>

#include "outlook/coach.h"
#include "outlook/outlook.h"
#include "outlook/outlook_runner.h"

class QComboBox;
class QLabel;
class QProgressBar;

namespace battenley::ui {

namespace career_book {

inline constexpr char kOutlookPanel[] = "Your Outlook";
inline constexpr char kOutlookBusy[] = "Working out the odds";
inline constexpr char kOutlookCount[] = "Careers simulated";
inline constexpr char kOutlookPolicy[] = "How the simulated player plays";
inline constexpr char kOutlookWays[] = "Ways of playing compared";
inline constexpr char kOutlookMessage[] = "Outlook message";
inline constexpr char kOutlookFailed[] = "The outlook could not be worked out.";
inline constexpr char kCoachGoal[] = "Coach's goal";
inline constexpr char kCoachAdvice[] = "Best way found";
inline constexpr char kCoachOdds[] = "Odds of the best way found";

// "12.3%": a share to one decimal place.
QString percentText(double share);

// The object name of the bar for row `row` ("City", "Game over", ...) in
// the column of compared way `way`: the row's own name for the player
// who plays and waits, "<row>/<way's name>" for the others.
QString shareBarName(const QString& row, std::size_t way);

}  // namespace career_book

class OutlookPanel : public QFrame {
    Q_OBJECT
public:
    explicit OutlookPanel(QWidget* parent = nullptr);

    // How many continuations each way plays; taken by the next request.
    void setCareers(std::int64_t careers);
    std::int64_t careers() const { return careers_; }

    // The coach's goal; a new one starts a new search for the request on
    // show.
    // The coach's goal; the one the player picks in the box is kept for the
    // next run of the game.
    void setGoal(CoachGoal goal);
    CoachGoal goal() const { return goal_; }

    // Works the outlook of `request` out in the background, with this
    // panel's number of careers and the record's own seed, unless the
    // figures on show, or on their way, are for the same request already.
    void estimate(OutlookRequest request);

    // Stops any running estimate and says the outlook is for the career in
    // play only.
    void showInPlayOnly();

    // Stops any running estimate; the figures on show stay.
    void cancel();

    // An estimate or a search is on its way.
    bool busy() const { return runner_.running().has_value(); }
    // The figures on show of the player who plays and waits, and what they were worked out for.
    const std::optional<Outlook>& shown() const { return shown_; }
    const std::optional<OutlookRequest>& shownRequest() const { return shownRequest_; }
    // Every compared way's figures on show.
    const std::optional<Comparison>& shownComparison() const { return shownComparison_; }
    // The coach's advice on show, for the figures on show.
    const std::optional<CoachAdvice>& shownAdvice() const { return shownAdvice_; }
    // Runs handed to the runner and not yet ended; results dropped as stale
    // or cancelled since the panel was made.
    int workers() const { return runner_.unfinishedRuns(); }
    int droppedResults() const { return runner_.droppedReports(); }

    // Runs handed to a runner and not yet ended, in the whole program.
    static int liveWorkers() { return OutlookRunner::liveRuns(); }

signals:
    // New figures are on show.
    void outlookShown();
    // New advice is on show.
    void adviceShown();

private:
    // The coach's goal kept from the last run of the game, and keeping it.
    static std::optional<CoachGoal> keptGoal();
    void keepGoal() const;
    struct Column {
        std::vector<QProgressBar*> levels;
        std::vector<QProgressBar*> endings;
    };

    void start(const OutlookRequest& request);
    void compared(const OutlookRequest& request, const Comparison& comparison);
    void advised(const CoachAdvice& advice);
    void failed(OutlookStage stage);
    void showComparison(const Comparison& comparison, std::int16_t levelHeld);
    void showAdvice(const CoachAdvice& advice);
    void showMessage(const QString& text);
    void setBusy(bool busy, const QString& what = {});

    std::int64_t careers_ = kDefaultOutlookCareers;
    CoachGoal goal_ = CoachGoal::International;
    std::optional<OutlookRequest> shownRequest_;
    std::optional<Outlook> shown_;
    std::optional<Comparison> shownComparison_;
    std::optional<CoachAdvice> shownAdvice_;

    QLabel* busyText_ = nullptr;
    QProgressBar* busyBar_ = nullptr;
    QLabel* message_ = nullptr;
    QWidget* figures_ = nullptr;
    std::vector<QLabel*> wayHeadings_;
    std::vector<QLabel*> endingNames_;
    std::vector<Column> columns_;  // by compared way
    QLabel* count_ = nullptr;
    QLabel* policy_ = nullptr;
    QLabel* ways_ = nullptr;
    QWidget* coach_ = nullptr;
    QComboBox* goalBox_ = nullptr;
    QLabel* advice_ = nullptr;
    QLabel* odds_ = nullptr;
    // The last member, so the first to go: it stops every run and joins its
    // worker before anything else of the panel is undone.
    OutlookRunner runner_;
};

}  // namespace battenley::ui

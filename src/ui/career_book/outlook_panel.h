// SPDX-License-Identifier: GPL-3.0-or-later
// "Your Outlook": where the career in play is likely to go, from many
// continuations of a copy of its record, for each of the compared ways of
// playing side by side; and the coach's best way found for the goal the
// player picks.
//
// The continuations run on the panel's worker thread, never on the
// window's: the ways compared first, then the coach's search. The thread is
// started with the first request and handed each later one, so a press
// never waits for a thread to start or end. A newer request, or cancel(),
// asks the running one to stop through its stop token and drops whatever
// it still brings; the destructor stops every run and joins the thread.
// The record is a copy: the career in play never waits for the outlook and
// plays the same without it.
#pragma once

#include <QFrame>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "outlook/coach.h"
#include "outlook/outlook.h"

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

// The seed of a record's outlook: the same record always gives the same
// figures, and a match played gives new ones.
std::uint64_t outlookSeed(const CareerRecord& record);

// "12.3%": a share to one decimal place.
QString percentText(double share);

// The coach's request for an outlook request: the confirming careers are
// the outlook's, the screening ones a tenth of them.
CoachRequest coachRequestFor(const OutlookRequest& request, CoachGoal goal);

// The object name of the bar for row `row` ("City", "Game over", ...) in
// the column of compared way `way`: the row's own name for the honest
// player, "<row>/<way's name>" for the others.
QString shareBarName(const char* row, std::size_t way);

}  // namespace career_book

class OutlookPanel : public QFrame {
    Q_OBJECT
public:
    explicit OutlookPanel(QWidget* parent = nullptr);
    // Stops every worker and waits for it: none outlives the panel.
    ~OutlookPanel() override;

    // How many continuations each way plays; taken by the next request.
    void setCareers(std::int64_t careers);
    std::int64_t careers() const { return careers_; }

    // The coach's goal; a new one starts a new search for the request on
    // show.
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
    bool busy() const { return running_.has_value(); }
    // The honest player's figures on show, and what they were worked out for.
    const std::optional<Outlook>& shown() const { return shown_; }
    const std::optional<OutlookRequest>& shownRequest() const { return shownRequest_; }
    // Every compared way's figures on show.
    const std::optional<Comparison>& shownComparison() const { return shownComparison_; }
    // The coach's advice on show, for the figures on show.
    const std::optional<CoachAdvice>& shownAdvice() const { return shownAdvice_; }
    // Runs handed to the worker and not yet ended; results dropped as stale
    // or cancelled since the panel was made.
    int workers() const { return static_cast<int>(jobs_.size()); }
    int droppedResults() const { return dropped_; }

    // Runs handed to a worker and not yet ended, in the whole program.
    static int liveWorkers() { return liveWorkers_.load(); }

signals:
    // New figures are on show.
    void outlookShown();
    // New advice is on show.
    void adviceShown();

private:
    // A run handed to the worker: what the window's thread keeps of it.
    struct Job {
        std::uint64_t generation;
        std::stop_source stop;
    };
    // A run as the worker takes it.
    struct Run {
        std::uint64_t generation;
        OutlookRequest request;
        CoachGoal goal;
        std::stop_token stop;
    };
    struct Column {
        std::vector<QProgressBar*> levels;
        std::vector<QProgressBar*> endings;
    };

    void start(const OutlookRequest& request);
    void stopRuns();
    void handOver(Run run);
    void work(std::stop_token end);
    void play(const Run& run);
    void compared(std::uint64_t generation, const std::optional<Comparison>& comparison);
    void advised(std::uint64_t generation, const std::optional<CoachAdvice>& advice);
    void jobEnded(std::uint64_t generation);
    void showComparison(const Comparison& comparison, std::int16_t levelHeld);
    void showAdvice(const CoachAdvice& advice);
    void showMessage(const QString& text);
    void setBusy(bool busy, const QString& what = {});

    std::int64_t careers_ = kDefaultOutlookCareers;
    CoachGoal goal_ = CoachGoal::International;
    std::uint64_t generation_ = 0;  // the latest request's; older results are stale
    std::vector<Job> jobs_;
    // Runs waiting for the worker, oldest first, under queueMutex_.
    std::mutex queueMutex_;
    std::condition_variable_any queued_;
    std::deque<Run> queue_;
    std::jthread worker_;  // started with the first run, joined by the destructor
    std::optional<OutlookRequest> running_;
    std::optional<OutlookRequest> shownRequest_;
    std::optional<Outlook> shown_;
    std::optional<Comparison> shownComparison_;
    std::optional<CoachAdvice> shownAdvice_;
    int dropped_ = 0;
    static std::atomic<int> liveWorkers_;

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
};

}  // namespace battenley::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// "Your Outlook": where the career in play is likely to go, from many
// continuations of a copy of its record played by the honest player.
//
// The continuations run on a worker thread of their own, never on the
// window's: a newer request, or cancel(), asks the running one to stop at
// once and drops whatever it still brings; the destructor stops and joins
// every worker. The record is a copy: the career in play never waits for
// the outlook and plays the same without it.
#pragma once

#include <QFrame>

#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "outlook/outlook.h"

class QLabel;
class QProgressBar;

namespace battenley::ui {

namespace career_book {

inline constexpr char kOutlookPanel[] = "Your Outlook";
inline constexpr char kOutlookBusy[] = "Working out the odds";
inline constexpr char kOutlookCount[] = "Careers simulated";
inline constexpr char kOutlookPolicy[] = "How the simulated player plays";
inline constexpr char kOutlookMessage[] = "Outlook message";
inline constexpr char kOutlookFailed[] = "The outlook could not be worked out.";

// The careers an outlook plays unless told otherwise.
inline constexpr std::int64_t kDefaultOutlookCareers = 20000;

// The seed of a record's outlook: the same record always gives the same
// figures, and a match played gives new ones.
std::uint64_t outlookSeed(const CareerRecord& record);

// "12.3%": a share to one decimal place.
QString percentText(double share);

}  // namespace career_book

class OutlookPanel : public QFrame {
    Q_OBJECT
public:
    explicit OutlookPanel(QWidget* parent = nullptr);
    // Stops every worker and waits for it: none outlives the panel.
    ~OutlookPanel() override;

    // How many continuations each outlook plays; taken by the next request.
    void setCareers(std::int64_t careers);
    std::int64_t careers() const { return careers_; }

    // Works the outlook of `request` out in the background, with this
    // panel's number of careers and the record's own seed, unless the
    // figures on show, or on their way, are for the same request already.
    void estimate(OutlookRequest request);

    // Stops any running estimate and says the outlook is for the career in
    // play only.
    void showInPlayOnly();

    // Stops any running estimate; the figures on show stay.
    void cancel();

    // An estimate is on its way.
    bool busy() const { return running_.has_value(); }
    // The figures on show, and what they were worked out for.
    const std::optional<Outlook>& shown() const { return shown_; }
    const std::optional<OutlookRequest>& shownRequest() const { return shownRequest_; }
    // Workers started and not yet joined; results dropped as stale or
    // cancelled since the panel was made.
    int workers() const { return static_cast<int>(jobs_.size()); }
    int droppedResults() const { return dropped_; }

    // Worker threads alive in the whole program.
    static int liveWorkers() { return liveWorkers_.load(); }

signals:
    // New figures are on show.
    void outlookShown();

private:
    struct Job {
        std::uint64_t generation;
        std::jthread thread;
    };

    void start(const OutlookRequest& request);
    void startWorker(std::uint64_t generation, const OutlookRequest& request);
    void finished(std::uint64_t generation, const std::optional<Outlook>& outlook);
    void showOutlook(const Outlook& outlook);
    void showMessage(const QString& text);
    void setBusy(bool busy);

    std::int64_t careers_ = career_book::kDefaultOutlookCareers;
    std::uint64_t generation_ = 0;  // the latest request's; older results are stale
    std::vector<Job> jobs_;
    std::optional<OutlookRequest> running_;
    std::optional<OutlookRequest> shownRequest_;
    std::optional<Outlook> shown_;
    int dropped_ = 0;
    static std::atomic<int> liveWorkers_;

    QLabel* busyText_ = nullptr;
    QProgressBar* busyBar_ = nullptr;
    QLabel* message_ = nullptr;
    QWidget* figures_ = nullptr;
    std::vector<QLabel*> levelNames_;
    std::vector<QProgressBar*> levelBars_;
    std::vector<QLabel*> endingNames_;
    std::vector<QProgressBar*> endingBars_;
    QLabel* count_ = nullptr;
    QLabel* policy_ = nullptr;
};

}  // namespace battenley::ui

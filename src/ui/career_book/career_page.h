// SPDX-License-Identifier: GPL-3.0-or-later
// "This Career": one career's title and state, its totals, its charts, its
// match log and milestones.
//
// The page remembers how far along the career's line it has read: following
// play it reads only what the line gained since, one match after a press,
// and reads it all again only for another career or a line a load changed.
#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "history/history_store.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace battenley::ui {

namespace career_book {

class CareerCharts;
class MatchLogModel;
class MilestoneModel;

class CareerPage : public QWidget {
    Q_OBJECT
public:
    explicit CareerPage(QWidget* parent = nullptr);
    ~CareerPage() override;

    // Shows the career as it stands now (none: no career yet), reading from
    // the store what its line gained since the page last read it.
    void follow(history::HistoryStore& store, const std::optional<history::CareerSummary>& career,
                history::CareerId inPlay);

    // The career on show; none when there is none.
    history::CareerId career() const { return career_; }
    const MilestoneModel& milestones() const { return *milestones_; }

signals:
    // "Back to the Current Career" was pressed.
    void backToCurrent();

private:
    void showNone();
    void showTitle(const history::CareerSummary& career, history::CareerId inPlay);
    void showFigures(const history::CareerSummary* career);

    history::CareerId career_ = history::CareerId::None;
    history::LineMark mark_ = history::LineMark::Start;
    bool callOpen_ = false;  // the last match read had a bookie's call unanswered

    QLabel* title_ = nullptr;
    QLabel* state_ = nullptr;
    QPushButton* backToCurrent_ = nullptr;
    std::vector<QLabel*> figures_;
    std::unique_ptr<CareerCharts> charts_;
    MatchLogModel* log_ = nullptr;
    QTableView* logTable_ = nullptr;
    MilestoneModel* milestones_ = nullptr;
    QTableView* milestoneTable_ = nullptr;
};

}  // namespace career_book
}  // namespace battenley::ui

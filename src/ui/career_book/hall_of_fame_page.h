// SPDX-License-Identifier: GPL-3.0-or-later
// "Hall Of Fame": every career the history keeps, sorted by a heading or by
// the "Sort by" and "Order" boxes (which always say how it is sorted), and
// the way to show one of them under "This Career".
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "history/history_store.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace battenley::ui::career_book {

class HallOfFameModel;

class HallOfFamePage : public QWidget {
    Q_OBJECT
public:
    explicit HallOfFamePage(QWidget* parent = nullptr);

    // Every career afresh, keeping the one selected.
    void setCareers(const std::vector<history::CareerSummary>& careers);
    // One career as it stands now.
    void update(const history::CareerSummary& career);
    void setInPlay(history::CareerId id);
    const HallOfFameModel& careers() const { return *careers_; }

    // The career of the row selected; none when no row is.
    history::CareerId selected() const;

    // Whether a career can be resumed, and why not: "Resume This Career"
    // follows it for the selected row.
    using ResumeCheck = std::function<history::ResumeCheck(history::CareerId)>;
    void setResumeCheck(ResumeCheck check);
    // Each row's tooltip: the career's milestones.
    void setMilestoneSource(std::function<QString(history::CareerId)> source);
    // Checks the selected career again (the history changed).
    void updateResume();

signals:
    // Enter or "Show Selected Career" on a career's row: selected() is it.
    void careerChosen();
    // "Resume This Career" (or the row's context menu) on a career that can
    // be resumed: selected() is it.
    void resumeRequested();

private:
    void select(history::CareerId id);
    void choose();
    void sortFromChoices();
    void choicesFromSort();

    HallOfFameModel* careers_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QTableView* table_ = nullptr;
    QComboBox* sortColumn_ = nullptr;
    QComboBox* sortOrder_ = nullptr;
    QPushButton* showSelected_ = nullptr;
    QPushButton* resume_ = nullptr;
    QLabel* resumeWhy_ = nullptr;  // beside the button: why not, or which career
    ResumeCheck resumeCheck_;
};

}  // namespace battenley::ui::career_book

// SPDX-License-Identifier: GPL-3.0-or-later
// The "Hall Of Fame" table: one row per career the history keeps, the career
// in play in bold. A career left before its first match was never played and
// is not listed (the store keeps it).
//
// Rows are read once when the book opens; after that an event changes the
// row of the career it happened to, or adds it. A row's tooltip lists the
// career's milestones, read from its line only when asked for. What each
// column shows, sorts by and tells is in hall_of_fame_columns.h.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "history/history_store.h"

namespace battenley::ui::career_book {

class HallOfFameModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit HallOfFameModel(QObject* parent = nullptr);

    // A career's milestones, one a line, read when a row's tooltip is
    // asked for and kept until the career's row changes.
    using MilestoneSource = std::function<QString(history::CareerId)>;
    void setMilestoneSource(MilestoneSource source);

    // Whether the hall of fame lists the career.
    static bool listed(const history::CareerSummary& career);

    // Every career afresh.
    void setCareers(const std::vector<history::CareerSummary>& careers);
    // One career as it stands now: its row changed, added, or dropped.
    void update(const history::CareerSummary& career);
    // The career shown in bold, as in progress.
    void setInPlay(history::CareerId id);

    bool holds(history::CareerId id) const;
    // The career begun last; none when none is listed.
    history::CareerId latest() const;

    // The order a first click on a heading sorts in.
    void setInitialSortOrder(Qt::SortOrder order) { initialOrder_ = order; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // What a row's tooltip tells: the career's milestones, kept once read,
    // and where a career continued from a saved game came from.
    QString milestonesOf(history::CareerId id) const;
    QString originOf(const history::CareerSummary& career) const;

private:
    std::optional<int> rowOf(history::CareerId id) const;
    void rowChanged(int row);

    std::vector<history::CareerSummary> careers_;
    MilestoneSource milestoneSource_;
    mutable std::map<history::CareerId, QString> milestones_;
    history::CareerId inPlay_ = history::CareerId::None;
    Qt::SortOrder initialOrder_ = Qt::DescendingOrder;
};

}  // namespace battenley::ui::career_book

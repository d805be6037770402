// SPDX-License-Identifier: GPL-3.0-or-later
// The "Milestones" table of the Career Book: what the career reached and at
// which match, oldest first. It follows the page's reading of the line: the
// whole line afresh, or the matches it gained since.
#pragma once

#include <QAbstractTableModel>

#include <span>
#include <vector>

#include "ui/career_book/milestones.h"

namespace battenley::ui::career_book {

class MilestoneModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit MilestoneModel(QObject* parent = nullptr);

    void reset(const CareerStart& start, std::span<const history::MatchEntry> line);
    void append(std::span<const history::MatchEntry> matches);

    const std::vector<Milestone>& milestones() const { return milestones_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void show();

    MilestoneReader reader_;
    std::vector<Milestone> milestones_;
};

}  // namespace battenley::ui::career_book

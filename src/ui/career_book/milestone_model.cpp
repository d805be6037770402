// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career_book/milestone_model.h"

#include "ui/career_book/career_book_names.h"
#include "ui/career_book/career_book_text.h"

namespace battenley::ui::career_book {

MilestoneModel::MilestoneModel(QObject* parent) : QAbstractTableModel(parent) { }

// Replaces the reader with a fresh one from the start and feeds it the whole line, so anything it
// read before is dropped.
void MilestoneModel::reset(const CareerStart& start, std::span<const history::MatchEntry> line)
{
    reader_ = MilestoneReader(start);
    for (const history::MatchEntry& match : line)
        reader_.add(match);
    show();
}

// The reader keeps its counts between calls, so each match must be given once and in order after
// those it already holds.
void MilestoneModel::append(std::span<const history::MatchEntry> matches)
{
    if (matches.empty())
        return;
    for (const history::MatchEntry& match : matches)
        reader_.add(match);
    show();
}

void MilestoneModel::show()
{
    // A match can move the best score and the longest run: the list is a
    // few dozen rows, so it is given afresh.
    beginResetModel();
    milestones_ = reader_.milestones();
    endResetModel();
}

int MilestoneModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(milestones_.size());
}

int MilestoneModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : MilestoneColumnCount;
}

QVariant MilestoneModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= MilestoneColumnCount)
        return {};
    const Milestone& milestone = milestones_[static_cast<std::size_t>(index.row())];
    // The match-number column lines up on the right like other figures. Every role other than
    // display and this alignment is empty.
    if (role == Qt::TextAlignmentRole && index.column() == MilestoneMatch)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    return index.column() == MilestoneMatch ? QString::number(milestone.match)
                                            : milestoneText(milestone);
}

QVariant MilestoneModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Any section other than the match number is headed Milestone.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section == MilestoneMatch ? QStringLiteral("Match") : QStringLiteral("Milestone");
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace battenley::ui::career_book

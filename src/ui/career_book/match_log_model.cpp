// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career_book/match_log_model.h"

#include "ui/career_book/career_book_names.h"
#include "ui/career_book/match_log_columns.h"

namespace battenley::ui::career_book {

using history::MatchEntry;
using history::SpendingEntry;

// Takes no data of its own: the log is empty until reset or append gives it entries.
MatchLogModel::MatchLogModel(QObject* parent) : QAbstractTableModel(parent) { }

// Rebuilds everything under one model reset. Both lists are moved in, and entries_ is merged from
// the start of each, so the view asks again for every row it shows.
void MatchLogModel::reset(std::vector<MatchEntry> matches, std::vector<SpendingEntry> spending)
{
    beginResetModel();
    matches_ = std::move(matches);
    spending_ = std::move(spending);
    entries_.clear();
    entries_.reserve(matches_.size() + spending_.size());
    merge(0, 0);
    endResetModel();
}

// The new entries must come after every held entry in the order played, because merge carries on
// from where the old lists ended and never sorts them again. An empty append returns before any
// signal.
void MatchLogModel::append(std::vector<MatchEntry> matches, std::vector<SpendingEntry> spending)
{
    const std::size_t added = matches.size() + spending.size();
    if (added == 0)
        return;
    // The match that was last loses the ending it may have shown.
    const int formerLast = rowOfLastMatch();
    const std::size_t firstMatch = matches_.size();
    const std::size_t firstSpending = spending_.size();
    matches_.insert(matches_.end(), std::make_move_iterator(matches.begin()),
                    std::make_move_iterator(matches.end()));
    spending_.insert(spending_.end(), std::make_move_iterator(spending.begin()),
                     std::make_move_iterator(spending.end()));
    // Newest first: the new entries are new rows at the top.
    beginInsertRows({}, 0, static_cast<int>(added) - 1);
    merge(firstMatch, firstSpending);
    endInsertRows();
    // The former last match's row was found before the insert and has since moved down by the
    // number of new rows. With the old last match at row 0 and three entries added, its Event cell
    // is now at row 3, and it is told to drop the ending.
    if (formerLast >= 0 && !ending_.isEmpty()) {
        const QModelIndex event = index(formerLast + static_cast<int>(added), MatchEvent);
        emit dataChanged(event, event);
    }
}

// Only the Event cell of the newest match changes, since no spending row and no other column shows
// the ending.
void MatchLogModel::setEnding(const QString& ending)
{
    if (ending == ending_)
        return;
    ending_ = ending;
    if (const int last = rowOfLastMatch(); last >= 0) {
        const QModelIndex event = index(last, MatchEvent);
        emit dataChanged(event, event);
    }
}

// A two-way merge of lists that are each in the order played. With matches 1 and 2 and a spending
// after match 1, the spending does not go before match 1 (1 < 1 fails) but does go before match 2
// (1 < 2), so the order is match 1, spending, match 2.
void MatchLogModel::merge(std::size_t m, std::size_t s)
{
    // A spending comes after the match it followed and before the next.
    while (m < matches_.size() || s < spending_.size()) {
        const bool spendingFirst = s < spending_.size()
            && (m == matches_.size() || spending_[s].afterMatch < matches_[m].number);
        entries_.push_back(spendingFirst ? Entry{false, s++} : Entry{true, m++});
    }
}

// Rows count from the newest entry and entries_ from the oldest, so row 0 is the last entry and
// appended entries show at the top.
const MatchLogModel::Entry& MatchLogModel::entryAt(int row) const
{
    return entries_[entries_.size() - 1 - static_cast<std::size_t>(row)];
}

// Scans down from the top for the first match row, and gives -1 when the log holds only spendings
// or nothing.
int MatchLogModel::rowOfLastMatch() const
{
    for (int row = 0; row < rowCount(); ++row)
        if (entryAt(row).match)
            return row;
    return -1;
}

int MatchLogModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int MatchLogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : MatchColumnCount;
}

QVariant MatchLogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= MatchColumnCount)
        return {};
    const LogColumn& column = kLogColumns[index.column()];
    switch (role) {
    case Qt::DisplayRole: return column.text(rowAt(index.row()));
    case Qt::AccessibleTextRole: {
        const LogRow row = rowAt(index.row());
        return column.heard ? column.heard(row) : column.text(row);
    }
    case Qt::ToolTipRole: return column.tip ? QVariant(column.tip(rowAt(index.row()))) : QVariant();
    case Qt::TextAlignmentRole: return alignmentOf(column.alignment);
    default: return {};
    }
}

LogRow MatchLogModel::rowAt(int row) const
{
    const Entry& entry = entryAt(row);
    // A spending row carries no match and no ending, so the columns test `match` before they use
    // it.
    if (!entry.match)
        return {nullptr, &spending_[entry.index], {}};
    // Only a career that has ended looks for its last match.
    const bool endsHere = !ending_.isEmpty() && row == rowOfLastMatch();
    return {&matches_[entry.index], nullptr, endsHere ? ending_ : QString()};
}

QVariant MatchLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < MatchColumnCount)
        return QLatin1String(kLogColumns[section].heading);
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace battenley::ui::career_book

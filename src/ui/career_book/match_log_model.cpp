// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career_book/match_log_model.h"

#include "core/convert.h"
#include "ui/career_book/career_book_names.h"
#include "ui/career_book/career_book_text.h"
#include "ui/shared/text.h"

namespace battenley::ui::career_book {

using history::MatchEntry;
using history::SpendingEntry;

namespace {

const char* const kHeaders[] = {"Match",  "Score", "Catches", "Skill",
                                "Rating", "Level", "Balance", "Event"};

bool numeric(int column) { return column != MatchLevel && column != MatchEvent; }

}  // namespace

MatchLogModel::MatchLogModel(QObject* parent) : QAbstractTableModel(parent) { }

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
    if (formerLast >= 0 && !ending_.isEmpty()) {
        const QModelIndex event = index(formerLast + static_cast<int>(added), MatchEvent);
        emit dataChanged(event, event);
    }
}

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

void MatchLogModel::merge(std::size_t m, std::size_t s)
{
    // A spending comes after the match it followed and before the next.
    while (m < matches_.size() || s < spending_.size()) {
        const bool spendingFirst = s < spending_.size()
            && (m == matches_.size() || spending_[s].afterMatch < matches_[m].number);
        entries_.push_back(spendingFirst ? Entry{false, s++} : Entry{true, m++});
    }
}

const MatchLogModel::Entry& MatchLogModel::entryAt(int row) const
{
    return entries_[entries_.size() - 1 - static_cast<std::size_t>(row)];
}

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
    if (role == Qt::TextAlignmentRole)
        return numeric(index.column()) ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                                       : QVariant();
    const Entry& entry = entryAt(index.row());
    if (!entry.match)
        return spendingData(spending_[entry.index], index.column(), role);
    const MatchEntry& match = matches_[entry.index];
    if (index.column() == MatchEvent && (role == Qt::DisplayRole || role == Qt::ToolTipRole)) {
        QStringList events = matchEvents(match);
        if (!ending_.isEmpty() && index.row() == rowOfLastMatch())
            events << ending_;
        const QString event = events.join(QStringLiteral(", "));
        if (role == Qt::DisplayRole)
            return event;
        // The event, then the match report's line for it.
        const QString report = toQString(match.reportLine);
        if (event.isEmpty() || report.isEmpty())
            return event.isEmpty() ? report : event;
        return QStringLiteral("%1\n\n%2").arg(event, report);
    }
    return matchData(match, index.column(), role);
}

QVariant MatchLogModel::matchData(const MatchEntry& m, int column, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case MatchNumber: return QString::number(m.number);
    case MatchScore: return QString::number(m.score);
    case MatchCatches: return QString::number(m.catches);
    case MatchSkill: return toQString(m.skill);
    case MatchRating: return toQString(m.rating);
    case MatchLevel: return levelName(m.level);
    case MatchBalance: return toQString(m.balance);
    case MatchEvent: return matchEvents(m).join(QStringLiteral(", "));
    default: return {};
    }
}

QVariant MatchLogModel::spendingData(const SpendingEntry& spent, int column, int role) const
{
    if (role == Qt::ToolTipRole && column == MatchEvent)
        return spendingText(spent);
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case MatchSkill: return toQString(spent.skill);
    case MatchBalance: return toQString(spent.balance);
    case MatchEvent: return spendingText(spent);
    default: return {};
    }
}

QVariant MatchLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < MatchColumnCount)
        return QLatin1String(kHeaders[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace battenley::ui::career_book

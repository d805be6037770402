// SPDX-License-Identifier: GPL-3.0-or-later
// The "Matches" table of the Career Book: a career's line as it was played,
// newest first. Each match is a row, and so is each practice session and bat
// bought between matches (the drops in the balance); a career's ending shows
// with its last match.
//
// The model holds the entries as the store gave them and makes a cell only
// when the view asks for it, so a career of 20,000 matches costs the rows on
// screen, and a new match is one more row at the top. What each column shows
// and tells is in match_log_columns.h.
#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <cstddef>
#include <vector>

#include "history/history_store.h"
#include "ui/career_book/match_log_columns.h"

namespace battenley::ui::career_book {

class MatchLogModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit MatchLogModel(QObject* parent = nullptr);

    // The whole line afresh, matches and spending in the order played.
    void reset(std::vector<history::MatchEntry> matches,
               std::vector<history::SpendingEntry> spending);
    // What the line has gained since: one more row or a few at the top.
    void append(std::vector<history::MatchEntry> matches,
                std::vector<history::SpendingEntry> spending);
    // How the career ended, shown with its last match; empty while it goes on.
    void setEnding(const QString& ending);

    std::size_t matchCount() const { return matches_.size(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    // A row: a match or a spending, by its place in its own list.
    struct Entry {
        bool match;
        std::size_t index;
    };

    // Entries oldest first, each list's new ones merged in the order played.
    void merge(std::size_t firstMatch, std::size_t firstSpending);
    const Entry& entryAt(int row) const;
    int rowOfLastMatch() const;
    // The row as its cells read it (match_log_columns.h).
    LogRow rowAt(int row) const;

    std::vector<history::MatchEntry> matches_;
    std::vector<history::SpendingEntry> spending_;
    std::vector<Entry> entries_;
    QString ending_;
};

}  // namespace battenley::ui::career_book

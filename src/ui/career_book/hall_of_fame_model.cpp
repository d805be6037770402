// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career_book/hall_of_fame_model.h"

#include <QFont>

#include <algorithm>

#include "ui/career_book/career_book_names.h"
#include "ui/career_book/career_book_text.h"
#include "ui/career_book/hall_of_fame_columns.h"
#include "ui/shared/text.h"

namespace battenley::ui::career_book {

using history::CareerId;
using history::CareerSummary;

HallOfFameModel::HallOfFameModel(QObject* parent) : QAbstractTableModel(parent) { }

bool HallOfFameModel::listed(const CareerSummary& career)
{
    // A career that has begun but not yet played a match is listed. One that ended with no match
    // is not.
    return career.matches > 0 || career.ending == history::Ending::InProgress;
}

void HallOfFameModel::setMilestoneSource(MilestoneSource source)
{
    // Texts already kept came from the old source, so they are all dropped.
    milestoneSource_ = std::move(source);
    milestones_.clear();
}

QString FameRow::milestones() const { return careers.milestonesOf(career.id); }

QString FameRow::origin() const { return careers.originOf(career); }

QString HallOfFameModel::originOf(const CareerSummary& c) const
{
    // Only listed careers are searched, and a career with no branchedFrom never finds a match.
    // When nothing is found, whether unlisted or absent, the generic sentence is given.
    const auto from = std::find_if(careers_.begin(), careers_.end(), [&](const CareerSummary& o) {
        return c.branchedFrom != CareerId::None && o.id == c.branchedFrom;
    });
    if (from == careers_.end())
        return QStringLiteral("Continued from a saved game.");
    // The first arg fills %1 to %3 with the name, team and start. The second fills %4 with the
    // match number.
    return QStringLiteral("Goes on beside %1's career (%2, began %3) from its match %4: a saved "
                          "game of it was loaded where that career could not carry on.")
        .arg(toQString(from->home.name), toQString(from->team),
             from->startedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")))
        .arg(c.branchedAtMatch);
}

QString HallOfFameModel::milestonesOf(CareerId id) const
{
    // With no source nothing is kept, so a source set later is asked afresh.
    if (!milestoneSource_)
        return {};
    // The function is const, but the map is mutable. Each career's source is asked once, and the
    // text is kept until update, setCareers or setMilestoneSource erases it.
    auto kept = milestones_.find(id);
    if (kept == milestones_.end()) {
        const QString lines = milestoneSource_(id);
        kept = milestones_
                   .emplace(id,
                            lines.isEmpty() ? QStringLiteral("No milestones yet")
                                            : QStringLiteral("Milestones:\n%1").arg(lines))
                   .first;
    }
    return kept->second;
}

void HallOfFameModel::setCareers(const std::vector<CareerSummary>& careers)
{
    // Only listed careers are copied, in the order given. Any sorting is left to whatever view or
    // proxy sits above this model.
    beginResetModel();
    milestones_.clear();
    careers_.clear();
    std::copy_if(careers.begin(), careers.end(), std::back_inserter(careers_), &listed);
    endResetModel();
}

void HallOfFameModel::update(const CareerSummary& career)
{
    const std::optional<int> row = rowOf(career.id);
    // The kept milestones are dropped whenever the summary is new or differs in any way, so the
    // next tooltip reads them again.
    if (!row || careers_[static_cast<std::size_t>(*row)] != career)
        milestones_.erase(career.id);
    if (!listed(career)) {
        if (row) {
            beginRemoveRows({}, *row, *row);
            careers_.erase(careers_.begin() + *row);
            endRemoveRows();
        }
        return;
    }
    if (row) {
        // An identical summary sends no dataChanged.
        if (careers_[static_cast<std::size_t>(*row)] == career)
            return;
        careers_[static_cast<std::size_t>(*row)] = career;
        rowChanged(*row);
        return;
    }
    // A career new to the list is always added at the end.
    const int end = rowCount();
    beginInsertRows({}, end, end);
    careers_.push_back(career);
    endInsertRows();
}

void HallOfFameModel::setInPlay(CareerId id)
{
    if (id == inPlay_)
        return;
    const CareerId before = inPlay_;
    inPlay_ = id;
    // Both rows are refreshed, because bold text and the Ending column depend on inPlay_.
    // rowOf(None) finds no row, so None is skipped.
    for (CareerId changed : {before, id})
        if (const std::optional<int> row = rowOf(changed))
            rowChanged(*row);
}

bool HallOfFameModel::holds(CareerId id) const { return rowOf(id).has_value(); }

CareerId HallOfFameModel::latest() const
{
    CareerId latest = CareerId::None;
    // Gives the greatest CareerId among the listed rows, starting from None.
    for (const CareerSummary& c : careers_)
        latest = std::max(latest, c.id);
    return latest;
}

std::optional<int> HallOfFameModel::rowOf(CareerId id) const
{
    // A linear search. None never matches any row.
    if (id == CareerId::None)
        return std::nullopt;
    const auto found = std::find_if(careers_.begin(), careers_.end(),
                                    [&](const CareerSummary& c) { return c.id == id; });
    if (found == careers_.end())
        return std::nullopt;
    return static_cast<int>(found - careers_.begin());
}

void HallOfFameModel::rowChanged(int row)
{
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int HallOfFameModel::rowCount(const QModelIndex& parent) const
{
    // A flat table, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(careers_.size());
}

int HallOfFameModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FameColumnCount;
}

QVariant HallOfFameModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= FameColumnCount)
        return {};
    const CareerSummary& c = careers_[static_cast<std::size_t>(index.row())];
    const FameColumn& column = kFameColumns[index.column()];
    // A FameRow is built on each call and lends the cells the summary, the in-play flag and this
    // model for their tooltips.
    const FameRow row{c, c.id == inPlay_, *this};
    switch (role) {
    case Qt::DisplayRole: return column.text(row);
    case Qt::AccessibleTextRole: return column.heard ? column.heard(row) : column.text(row);
    case kSortRole:
        // With no sort value, a column sorts by its case-folded text.
        return column.sortValue ? column.sortValue(row) : column.text(row).toCaseFolded();
    // The page maps a sorted row back to its career through this id.
    case kCareerRole: return QVariant::fromValue(static_cast<qint64>(c.id));
    // With no tip of its own, a column's tooltip is the career's milestones, read lazily through
    // milestonesOf.
    case Qt::ToolTipRole: return column.tip ? column.tip(row) : row.milestones();
    case Qt::TextAlignmentRole: return alignmentOf(column.alignment);
    case Qt::FontRole:
        if (row.inPlay) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default: return {};
    }
}

QVariant HallOfFameModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= FameColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QLatin1String(kFameColumns[section].heading);
    // The header's current sort order is fed in here, so a first click on a new heading sorts the
    // same way.
    if (role == Qt::InitialSortOrderRole)
        return static_cast<int>(initialOrder_);
    return {};
}

}  // namespace battenley::ui::career_book

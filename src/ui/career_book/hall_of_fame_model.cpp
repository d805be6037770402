// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career_book/hall_of_fame_model.h"

#include <QFont>

#include <algorithm>

#include "ui/career_book/career_book_names.h"
#include "ui/career_book/career_book_text.h"
#include "ui/shared/text.h"

namespace battenley::ui::career_book {

using history::CareerId;
using history::CareerSummary;

namespace {

const char* const kHeaders[] = {"Player",     "Team",          "Matches", "Runs", "Average",
                                "High Score", "Highest Level", "Ending",  "Ended"};

bool numeric(int column)
{
    return column == FameMatches || column == FameRuns || column == FameAverage
        || column == FameHighScore;
}

}  // namespace

HallOfFameModel::HallOfFameModel(QObject* parent) : QAbstractTableModel(parent) { }

bool HallOfFameModel::listed(const CareerSummary& career)
{
    return career.matches > 0 || career.ending == history::Ending::InProgress;
}

void HallOfFameModel::setMilestoneSource(MilestoneSource source)
{
    milestoneSource_ = std::move(source);
    milestones_.clear();
}

QString HallOfFameModel::originOf(const CareerSummary& c) const
{
    const auto from = std::find_if(careers_.begin(), careers_.end(), [&](const CareerSummary& o) {
        return c.branchedFrom != CareerId::None && o.id == c.branchedFrom;
    });
    if (from == careers_.end())
        return QStringLiteral("Continued from a saved game.");
    return QStringLiteral("Goes on beside %1's career (%2, began %3) from its match %4: a saved "
                          "game of it was loaded where that career could not carry on.")
        .arg(toQString(from->home.name), toQString(from->team),
             from->startedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")))
        .arg(c.branchedAtMatch);
}

QString HallOfFameModel::milestonesOf(CareerId id) const
{
    if (!milestoneSource_)
        return {};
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
    beginResetModel();
    milestones_.clear();
    careers_.clear();
    std::copy_if(careers.begin(), careers.end(), std::back_inserter(careers_), &listed);
    endResetModel();
}

void HallOfFameModel::update(const CareerSummary& career)
{
    const std::optional<int> row = rowOf(career.id);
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
        if (careers_[static_cast<std::size_t>(*row)] == career)
            return;
        careers_[static_cast<std::size_t>(*row)] = career;
        rowChanged(*row);
        return;
    }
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
    for (CareerId changed : {before, id})
        if (const std::optional<int> row = rowOf(changed))
            rowChanged(*row);
}

bool HallOfFameModel::holds(CareerId id) const { return rowOf(id).has_value(); }

CareerId HallOfFameModel::latest() const
{
    CareerId latest = CareerId::None;
    for (const CareerSummary& c : careers_)
        latest = std::max(latest, c.id);
    return latest;
}

std::optional<int> HallOfFameModel::rowOf(CareerId id) const
{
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
    emit dataChanged(index(row, 0), index(row, FameColumnCount - 1));
}

int HallOfFameModel::rowCount(const QModelIndex& parent) const
{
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
    switch (role) {
    case Qt::DisplayRole: return display(c, index.column());
    case kSortRole: return sortValue(c, index.column());
    case kCareerRole: return QVariant::fromValue(static_cast<qint64>(c.id));
    case Qt::ToolTipRole:
        if (index.column() == FamePlayer && c.origin == history::Origin::ContinuedFromSavedGame)
            return QStringLiteral("%1\n\n%2").arg(originOf(c), milestonesOf(c.id));
        return milestonesOf(c.id);
    case Qt::TextAlignmentRole:
        return numeric(index.column()) ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                                       : QVariant();
    case Qt::FontRole:
        if (c.id == inPlay_) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default: return {};
    }
}

QVariant HallOfFameModel::display(const CareerSummary& c, int column) const
{
    switch (column) {
    // A mark tells a career that goes on from a saved game from the one
    // it was saved from; the tooltip says where.
    case FamePlayer:
        return c.origin == history::Origin::ContinuedFromSavedGame
            ? QStringLiteral("\u21AA %1").arg(toQString(c.home.name))
            : toQString(c.home.name);
    case FameTeam: return toQString(c.team);
    case FameMatches: return QString::number(c.matches);
    case FameRuns: return QString::number(c.runs);
    case FameAverage: return averageText(c);
    case FameHighScore: return QString::number(c.highScore);
    case FameHighestLevel: return levelName(c.highestLevel);
    case FameEnding: return c.id == inPlay_ ? QStringLiteral("In progress") : endingText(c);
    case FameEnded: return momentText(c.endedAt);
    default: return {};
    }
}

QVariant HallOfFameModel::sortValue(const CareerSummary& c, int column) const
{
    switch (column) {
    case FameMatches: return static_cast<double>(c.matches);
    case FameRuns: return static_cast<double>(c.runs);
    case FameAverage: return averageOf(c);
    case FameHighScore: return static_cast<double>(c.highScore);
    case FameHighestLevel: return c.highestLevel;
    case FameEnded: return c.endedAt.isValid() ? c.endedAt.toMSecsSinceEpoch() : qint64{0};
    case FamePlayer: return toQString(c.home.name).toCaseFolded();  // by name, mark or not
    default: return display(c, column).toString().toCaseFolded();
    }
}

QVariant HallOfFameModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= FameColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return QLatin1String(kHeaders[section]);
    if (role == Qt::InitialSortOrderRole)
        return static_cast<int>(initialOrder_);
    return {};
}

}  // namespace battenley::ui::career_book

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career_book/hall_of_fame_page.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProxyStyle>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStyleOptionHeader>
#include <QTableView>

#include "ui/career_book/book_widgets.h"
#include "ui/career_book/career_book_names.h"
#include "ui/career_book/hall_of_fame_model.h"

namespace battenley::ui::career_book {

using history::CareerId;

namespace {

// Qt marks a column sorted in descending order with an arrow pointing up;
// here the arrow points the way the figures go, as the "Order" box reads:
// down for "Descending", up for "Ascending".
class SortArrowStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
        if (element != PE_IndicatorHeaderArrow || !header) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QStyleOptionHeader turned = *header;
        if (header->sortIndicator == QStyleOptionHeader::SortUp)
            turned.sortIndicator = QStyleOptionHeader::SortDown;
        else if (header->sortIndicator == QStyleOptionHeader::SortDown)
            turned.sortIndicator = QStyleOptionHeader::SortUp;
        QProxyStyle::drawPrimitive(element, &turned, painter, widget);
    }
};

}  // namespace

HallOfFamePage::HallOfFamePage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QLatin1String(kHallOfFamePage));
    careers_ = new HallOfFameModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(careers_);
    sorted_->setSortRole(kSortRole);
    table_ = table(kHallOfFameTable, sorted_);
    table_->setSortingEnabled(true);
    auto* arrows = new SortArrowStyle;
    arrows->setParent(this);
    table_->horizontalHeader()->setStyle(arrows);
    table_->sortByColumn(FameRuns, Qt::DescendingOrder);

    // The headings sort with the mouse; these two do the same from the
    // keyboard, and say how the table is sorted whichever did it.
    sortColumn_ = named(new QComboBox, kSortColumn);
    for (int column = 0; column < careers_->columnCount(); ++column)
        sortColumn_->addItem(careers_->headerData(column, Qt::Horizontal).toString());
    sortOrder_ = named(new QComboBox, kSortOrder);
    sortOrder_->addItems({QStringLiteral("Descending"), QStringLiteral("Ascending")});
    choicesFromSort();
    connect(sortColumn_, &QComboBox::currentIndexChanged, this, &HallOfFamePage::sortFromChoices);
    connect(sortOrder_, &QComboBox::currentIndexChanged, this, &HallOfFamePage::sortFromChoices);
    connect(table_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &HallOfFamePage::choicesFromSort);

    showSelected_ = named(new QPushButton(QStringLiteral("Show &Selected Career")), kShowSelected);
    showSelected_->setEnabled(false);
    connect(showSelected_, &QPushButton::clicked, this, &HallOfFamePage::choose);
    connect(table_, &QTableView::activated, this, &HallOfFamePage::choose);
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        showSelected_->setEnabled(selected() != CareerId::None);
        updateResume();
    });

    // A left career is taken up again where it stood; any other says why not.
    resume_ = named(new QPushButton(QStringLiteral("&Resume This Career")), kResumeCareer);
    connect(resume_, &QPushButton::clicked, this, [this] {
        if (resume_->isEnabled())
            emit resumeRequested();
    });
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!table_->indexAt(at).isValid())
            return;
        QMenu menu(this);
        QAction* resume = menu.addAction(resume_->text());
        resume->setEnabled(resume_->isEnabled());
        resume->setToolTip(resume_->toolTip());
        menu.setToolTipsVisible(true);
        connect(resume, &QAction::triggered, this, &HallOfFamePage::resumeRequested);
        menu.exec(table_->viewport()->mapToGlobal(at));
    });
    // Why a career cannot be resumed is said on the page, not only in a
    // tooltip on a greyed button.
    resumeWhy_ = named(new QLabel, kResumeWhy);
    resumeWhy_->setWordWrap(true);
    resumeWhy_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    updateResume();

    setLayout(
        column({row({buddyLabel(QStringLiteral("Sort &by:"), sortColumn_), sortColumn_,
                     buddyLabel(QStringLiteral("&Order:"), sortOrder_), sortOrder_, Stretch{}}),
                Growing{table_}, row({Growing{resumeWhy_}, resume_, showSelected_})}));
    // Tab goes down the page as it reads, not in the order things were made.
    setTabOrder(sortColumn_, sortOrder_);
    setTabOrder(sortOrder_, table_);
    setTabOrder(table_, resume_);
    setTabOrder(resume_, showSelected_);
}

void HallOfFamePage::setMilestoneSource(std::function<QString(history::CareerId)> source)
{
    careers_->setMilestoneSource(std::move(source));
}

void HallOfFamePage::setResumeCheck(ResumeCheck check)
{
    resumeCheck_ = std::move(check);
    updateResume();
}

void HallOfFamePage::updateResume()
{
    const CareerId id = selected();
    bool resumable = false;
    QString why;
    if (id == CareerId::None) {
        why = QStringLiteral("Choose a career to resume.");
    } else if (!resumeCheck_) {
        why = QStringLiteral("Careers cannot be resumed here.");
    } else {
        const history::ResumeCheck check = resumeCheck_(id);
        resumable = check.resumable();
        why = check.why;
    }
    resume_->setEnabled(resumable);
    resume_->setToolTip(why);
    resume_->setAccessibleDescription(why);
    resumeWhy_->setText(why);
}

namespace {

// The career played last: one in progress (the latest begun), else the one
// that ended last.
CareerId mostRecent(const std::vector<history::CareerSummary>& careers)
{
    const history::CareerSummary* latest = nullptr;
    const auto later = [](const history::CareerSummary& a, const history::CareerSummary& b) {
        const bool aGoesOn = a.ending == history::Ending::InProgress;
        const bool bGoesOn = b.ending == history::Ending::InProgress;
        if (aGoesOn != bGoesOn)
            return aGoesOn;
        return aGoesOn ? a.startedAt > b.startedAt : a.endedAt > b.endedAt;
    };
    for (const history::CareerSummary& career : careers)
        if (!latest || later(career, *latest))
            latest = &career;
    return latest ? latest->id : CareerId::None;
}

}  // namespace

void HallOfFamePage::setCareers(const std::vector<history::CareerSummary>& careers)
{
    const CareerId before = selected();
    careers_->setCareers(careers);
    fitColumns(table_);
    // Until the player picks a row, the career played last is the one
    // picked, so Resume works at once.
    select(before != CareerId::None ? before : mostRecent(careers));
}

void HallOfFamePage::update(const history::CareerSummary& career) { careers_->update(career); }

void HallOfFamePage::setInPlay(CareerId id)
{
    careers_->setInPlay(id);
    // Its row is bold: wider than when the columns were last fitted.
    fitColumns(table_);
}

CareerId HallOfFamePage::selected() const
{
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid())
        return CareerId::None;
    return CareerId{sorted_->index(current.row(), 0).data(kCareerRole).toLongLong()};
}

void HallOfFamePage::select(CareerId id)
{
    for (int r = 0; id != CareerId::None && r < sorted_->rowCount(); ++r) {
        const QModelIndex at = sorted_->index(r, 0);
        if (CareerId{at.data(kCareerRole).toLongLong()} == id)
            table_->selectionModel()->setCurrentIndex(
                at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    showSelected_->setEnabled(selected() != CareerId::None);
    updateResume();
}

void HallOfFamePage::choose()
{
    if (selected() != CareerId::None)
        emit careerChosen();
}

void HallOfFamePage::sortFromChoices()
{
    table_->sortByColumn(sortColumn_->currentIndex(),
                         sortOrder_->currentIndex() == 0 ? Qt::DescendingOrder
                                                         : Qt::AscendingOrder);
}

void HallOfFamePage::choicesFromSort()
{
    const QHeaderView* header = table_->horizontalHeader();
    const QSignalBlocker columnQuiet(sortColumn_);
    const QSignalBlocker orderQuiet(sortOrder_);
    sortColumn_->setCurrentIndex(header->sortIndicatorSection());
    sortOrder_->setCurrentIndex(header->sortIndicatorOrder() == Qt::DescendingOrder ? 0 : 1);
    // A first click on another heading sorts the way the box says.
    careers_->setInitialSortOrder(header->sortIndicatorOrder());
}

}  // namespace battenley::ui::career_book

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career_book/career_page.h"

#include <QChartView>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>

#include "ui/career_book/book_widgets.h"
#include "ui/career_book/career_book_names.h"
#include "ui/career_book/career_book_text.h"
#include "ui/career_book/career_charts.h"
#include "ui/career_book/match_log_model.h"
#include "ui/career_book/milestone_model.h"
#include "ui/shared/text.h"

namespace battenley::ui::career_book {

using history::CareerId;
using history::CareerSummary;

namespace {

// The summary's figures, in the order shown.
const char* const kSummaryFields[] = {"Matches",  "Runs",       "Average", "Fifties",
                                      "Hundreds", "High Score", "Level"};

// A label whose own text is what a screen reader says: the objectName is
// for tests and never read out.
QLabel* plainLabel(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    // Plain text makes a name or team show as typed, never read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Each sentence of the state kept whole: the line may break only between
// sentences, never inside "Began 2026-05-01 10:30" or "In play now".
QString phrasesOnly(const QString& sentences)
{
    // Splitting at each ". " leaves the spaces between sentences as ordinary spaces, the only
    // places a wrapped line may still break. Every space inside a sentence becomes U+00A0, a
    // no-break space. So "In progress. Began X." keeps one breakable space, the one after
    // "progress.". Text with no ". " is a single piece and cannot break at all.
    QStringList kept = sentences.split(QStringLiteral(". "));
    for (QString& sentence : kept)
        sentence.replace(QLatin1Char(' '), QChar(0x00a0));
    return kept.join(QStringLiteral(". "));
}

}  // namespace

// charts_ is made in the initializer list because the body puts its two views into the splitter,
// and showNone at the end resets it.
CareerPage::CareerPage(QWidget* parent) : QWidget(parent), charts_(std::make_unique<CareerCharts>())
{
    setObjectName(QLatin1String(kCareerPage));
    title_ = plainLabel(kCareerTitle);
    QFont titleFont = title_->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    state_ = plainLabel(kCareerState);
    state_->setWordWrap(true);
    // Minimum vertically lets the wrapped state grow to as many lines as it needs without being
    // squeezed below its size hint.
    state_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    backToCurrent_ =
        named(new QPushButton(QStringLiteral("Back to the &Current Career")), kBackToCurrent);
    // follow shows it again only while another career than the one in play is on show.
    backToCurrent_->hide();
    connect(backToCurrent_, &QPushButton::clicked, this, &CareerPage::backToCurrent);

    auto* summary = named(new QFrame, kSummary);
    summary->setFrameShape(QFrame::StyledPanel);
    // Extra room goes to the charts and the log, never to the figures.
    summary->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(summary);
    // place is the grid column. Each field has its heading in row 0 and its value in row 1. Each
    // value label is named after its field, and showFigures uses that name when it builds the
    // value's accessible name. figures_ keeps the order of kSummaryFields, which showFigures
    // relies on when it indexes its values.
    int place = 0;
    for (const char* field : kSummaryFields) {
        auto* value = plainLabel(field);
        QFont big = value->font();
        big.setPointSizeF(big.pointSizeF() * 1.25);
        big.setBold(true);
        value->setFont(big);
        grid->addWidget(new QLabel(QLatin1String(field)), 0, place, Qt::AlignHCenter);
        grid->addWidget(value, 1, place, Qt::AlignHCenter);
        figures_.push_back(value);
        ++place;
    }

    log_ = new MatchLogModel(this);
    logTable_ = table(kMatchesTable, log_);
    // The headings and four matches, however small the window.
    logTable_->setMinimumHeight(logTable_->horizontalHeader()->sizeHint().height()
                                + 4 * logTable_->verticalHeader()->defaultSectionSize()
                                + 2 * logTable_->frameWidth());

    milestones_ = new MilestoneModel(this);
    milestoneTable_ = table(kMilestonesTable, milestones_);
    // The log and the milestones share the room under the charts.
    auto* logAndMilestones = named(new QTabWidget, kCareerTables);
    logAndMilestones->addTab(logTable_, QStringLiteral("&Matches, newest first"));
    logAndMilestones->addTab(milestoneTable_, QStringLiteral("Mi&lestones"));

    auto* charts = new QSplitter(Qt::Horizontal);
    charts->addWidget(charts_->scoresView());
    charts->addWidget(charts_->skillView());
    // No drag of the handle can shrink either chart away entirely.
    charts->setChildrenCollapsible(false);
    auto* chartsAndLog = new QSplitter(Qt::Vertical);
    chartsAndLog->addWidget(charts);
    chartsAndLog->addWidget(logAndMilestones);
    // Spare height is shared 3 to 2 in favour of the charts. setSizes gives the same proportion as
    // the starting split.
    chartsAndLog->setStretchFactor(0, 3);
    chartsAndLog->setStretchFactor(1, 2);
    chartsAndLog->setSizes({600, 400});
    chartsAndLog->setChildrenCollapsible(false);

    // The state has a line of its own, the whole page wide: its phrases
    // never break inside (see showTitle).
    setLayout(
        column({row({title_, Stretch{}, backToCurrent_}), state_, summary, Growing{chartsAndLog}}));
    // Starts empty with career_ at None, so the first follow for any career counts as another
    // career and resets every model.
    showNone();
}

CareerPage::~CareerPage() = default;

void CareerPage::follow(history::HistoryStore& store, const std::optional<CareerSummary>& career,
                        CareerId inPlay)
{
    // Shown only when a career is in play, a career is on show, and the two differ.
    backToCurrent_->setVisible(inPlay != CareerId::None && career && career->id != inPlay);
    if (!career) {
        showNone();
        return;
    }
    // Worked out before career_ is overwritten below.
    const bool another = career->id != career_;
    // A match read while its bookie's call was open is read again once
    // the call may have been answered.
    if (another || callOpen_) {
        // Going back to LineMark::Start makes the read that follows begin at the start of the
        // line, not at the last mark.
        career_ = career->id;
        mark_ = history::LineMark::Start;
    }
    history::LineSince since = store.lineSince(career_, mark_);
    // An empty read that is not a whole line leaves callOpen_ as it was, so an open call keeps
    // forcing fresh reads until a read shows the match again.
    if (!since.matches.empty() || since.whole)
        callOpen_ =
            !since.matches.empty() && since.matches.back().bookie == MatchEvents::Bookie::Offered;
    if (another || since.whole) {
        // The whole line with today's totals: what the career came with.
        milestones_->reset(startOf(*career, since.matches), since.matches);
        charts_->reset(since.matches);
        log_->reset(std::move(since.matches), std::move(since.spending));
    } else {
        milestones_->append(since.matches);
        charts_->append(since.matches);
        log_->append(std::move(since.matches), std::move(since.spending));
    }
    // Remembered so the next follow reads only what the line gains after this read.
    mark_ = since.mark;
    // The log shows an ending only for a career that has ended and is not in play. Otherwise it
    // gets an empty string.
    log_->setEnding(career->ending == history::Ending::InProgress || career->id == inPlay
                        ? QString()
                        : endingText(*career));
    // Columns are fitted only when another career comes on show, not at every match read while
    // following play.
    if (another) {
        fitColumns(logTable_);
        fitColumns(milestoneTable_);
    }
    showTitle(*career, inPlay);
    showFigures(&*career);
}

// Forgets the career and the read position, so any career followed next is read whole and counted
// as another.
void CareerPage::showNone()
{
    career_ = CareerId::None;
    callOpen_ = false;
    mark_ = history::LineMark::Start;
    backToCurrent_->hide();
    title_->setText(QStringLiteral("No career yet"));
    state_->setText(QStringLiteral(
        "A career is written down here from the moment its club offer is accepted."));
    // Here the text has plain spaces, so the accessible name is the text itself.
    state_->setAccessibleName(state_->text());
    showFigures(nullptr);
    log_->reset({}, {});
    log_->setEnding({});
    milestones_->reset({}, {});
    charts_->reset({});
}

void CareerPage::showTitle(const CareerSummary& career, CareerId inPlay)
{
    // Reads "name — team", with an em dash between them.
    title_->setText(QStringLiteral("%1 %2 %3")
                        .arg(toQString(career.home.name), QChar(0x2014), toQString(career.team)));
    QString state;
    // Builds, for example, "In progress. Began X, continued from a saved game. No career is in
    // play." An ended career opens with "<ending> on <moment>." instead.
    if (career.ending == history::Ending::InProgress)
        state =
            career.id == inPlay ? QStringLiteral("In play now.") : QStringLiteral("In progress.");
    else
        state = QStringLiteral("%1 on %2.").arg(endingText(career), momentInLine(career.endedAt));
    state += QStringLiteral(" Began %1").arg(momentInLine(career.startedAt));
    if (career.origin == history::Origin::ContinuedFromSavedGame)
        state += QStringLiteral(", continued from a saved game");
    state += QLatin1Char('.');
    if (inPlay == CareerId::None)
        state += QStringLiteral(" No career is in play.");
    state_->setText(phrasesOnly(state));
    // Heard with plain spaces.
    state_->setAccessibleName(state.replace(QChar(0x00a0), QLatin1Char(' ')));
}

// With a null career every figure shows "-" and is heard as, say, "Runs: none". values is indexed
// only when a career is given, so the empty list is never read.
void CareerPage::showFigures(const CareerSummary* career)
{
    QStringList values;
    if (career)
        values = {QString::number(career->matches),
                  QString::number(career->runs),
                  averageText(*career),
                  QString::number(career->fifties),
                  QString::number(career->hundreds),
                  QString::number(career->highScore),
                  levelName(career->level)};
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        QLabel* figure = figures_[i];
        const QString value = career ? values[static_cast<qsizetype>(i)] : QStringLiteral("-");
        figure->setText(value);
        // Heard as "Runs: 37", the figure with its name.
        figure->setAccessibleName(QStringLiteral("%1: %2").arg(
            figure->objectName(), career ? value : QStringLiteral("none")));
    }
}

}  // namespace battenley::ui::career_book

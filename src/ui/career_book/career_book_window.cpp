// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career_book/career_book_window.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <variant>

#include "core/convert.h"
#include "ui/career_book/career_book_text.h"
#include "ui/career_book/outlook_panel.h"
#include "ui/look/pictures.h"
#include "ui/shared/career_history.h"
#include "ui/shared/text.h"

namespace battenley::ui {

using namespace career_book;
using history::CareerId;
using history::CareerSummary;
using history::MatchEntry;

namespace {

// The summary's figures, in the order shown.
const char* const kSummaryFields[] = {"Matches",  "Runs",       "Average", "Fifties",
                                      "Hundreds", "High Score", "Level"};
const char* const kMatchHeaders[] = {"Match",  "Score", "Catches", "Skill",
                                     "Rating", "Level", "Balance", "Event"};
const char* const kFameHeaders[] = {"Player",     "Team",          "Matches", "Runs", "Average",
                                    "High Score", "Highest Level", "Ending",  "Ended"};
constexpr std::size_t kAverageSpan = 10;

// What a box holds, laid out in order; a Stretch takes the room left over.
struct Stretch { };
using Piece = std::variant<QWidget*, QLayout*, Stretch>;

template <class Box>
Box* laidOut(std::initializer_list<Piece> pieces)
{
    auto* box = new Box;
    for (const Piece& piece : pieces) {
        if (QWidget* const* widget = std::get_if<QWidget*>(&piece))
            box->addWidget(*widget);
        else if (QLayout* const* inner = std::get_if<QLayout*>(&piece))
            box->addLayout(*inner);
        else
            box->addStretch(1);
    }
    return box;
}

QVBoxLayout* column(std::initializer_list<Piece> pieces) { return laidOut<QVBoxLayout>(pieces); }

QHBoxLayout* row(std::initializer_list<Piece> pieces) { return laidOut<QHBoxLayout>(pieces); }

QWidget* page(QLayout* layout)
{
    auto* widget = new QWidget;
    widget->setLayout(layout);
    return widget;
}

template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(QLatin1String(name));
    return widget;
}

QLabel* buddyLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

QTableView* table(const char* name, QAbstractItemModel* model)
{
    auto* view = named(new QTableView, name);
    view->setModel(model);
    // Tab leaves the table for the next control; the arrows move within it.
    view->setTabKeyNavigation(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setHighlightSections(false);
    // Columns fit the rows near the top, not every row of a long career.
    view->horizontalHeader()->setResizeContentsPrecision(50);
    view->setFocusPolicy(Qt::StrongFocus);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() * 3 / 2);
    return view;
}

QStandardItemModel* tableModel(QObject* owner, std::initializer_list<const char*> headers)
{
    auto* model = new QStandardItemModel(0, static_cast<int>(headers.size()), owner);
    int column = 0;
    for (const char* header : headers)
        model->setHeaderData(column++, Qt::Horizontal, QLatin1String(header));
    return model;
}

QStandardItem* textCell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setData(text.toCaseFolded(), kSortRole);
    return item;
}

QStandardItem* numberCell(const QString& text, double value)
{
    auto* item = new QStandardItem(text);
    item->setData(value, kSortRole);
    item->setData(int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
    return item;
}

QStandardItem* numberCell(std::int64_t value)
{
    return numberCell(QString::number(value), static_cast<double>(value));
}

QStandardItem* figureCell(const std::string& text)
{
    return numberCell(toQString(text), lenientParse(text));
}

QLineSeries* line(const char* name, QColor colour, Qt::PenStyle style = Qt::SolidLine)
{
    auto* series = new QLineSeries;
    series->setName(QLatin1String(name));
    QPen pen(colour, 2, style);
    series->setPen(pen);
    return series;
}

// A chart of figures against the match number.
QChartView* chartView(const char* name, const char* figures,
                      std::initializer_list<QXYSeries*> series, QValueAxis*& matchAxis,
                      QValueAxis*& figureAxis)
{
    auto* chart = new QChart;
    chart->setTitle(QLatin1String(name));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    matchAxis = new QValueAxis;
    matchAxis->setTitleText(QStringLiteral("Match"));
    matchAxis->setLabelFormat(QStringLiteral("%d"));
    matchAxis->setTickType(QValueAxis::TicksDynamic);
    matchAxis->setTickAnchor(0);
    figureAxis = new QValueAxis;
    figureAxis->setTitleText(QLatin1String(figures));
    figureAxis->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(matchAxis, Qt::AlignBottom);
    chart->addAxis(figureAxis, Qt::AlignLeft);
    for (QXYSeries* each : series) {
        chart->addSeries(each);
        each->attachAxis(matchAxis);
        each->attachAxis(figureAxis);
    }
    auto* view = named(new QChartView(chart), name);
    view->setRenderHint(QPainter::Antialiasing);
    // A picture, not a control: the match log holds every figure it draws.
    view->setFocusPolicy(Qt::NoFocus);
    view->setMinimumSize(240, 200);
    return view;
}

// A step between ticks that gives about `ticks` of them, 1, 2 or 5 times a
// power of ten.
double tickStep(double span, int ticks)
{
    const double raw = std::max(span / ticks, 1.0);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double step : {1.0, 2.0, 5.0, 10.0})
        if (raw <= step * power)
            return step * power;
    return 10 * power;
}

// Half a match either side, so the first and last points are not cut by
// the chart's edges.
void setMatchRange(QValueAxis* axis, double first, double last)
{
    axis->setRange(first - 0.5, last + 0.5);
    axis->setTickInterval(tickStep(last - first + 1, 8));
}

void setFigureRange(QValueAxis* axis, double low, double high)
{
    if (high <= low)
        high = low + 10;
    axis->setRange(low, high);
    axis->applyNiceNumbers();
}

}  // namespace

CareerBookWindow::CareerBookWindow(CareerHistory& history,
                                   std::function<history::CareerId()> placeInPlay, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), placeInPlay_(std::move(placeInPlay))
{
    setObjectName(QStringLiteral("CareerBook"));
    setWindowTitle(QStringLiteral("Career Book"));
    setWindowIcon(ui::windowIcon());
    build();
}

CareerBookWindow::~CareerBookWindow() = default;

// The whole window, top to bottom.
void CareerBookWindow::build()
{
    status_ = named(new QLabel, kHistoryStatus);
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);
    status_->setMargin(8);
    status_->setAutoFillBackground(true);
    QPalette warning = status_->palette();
    warning.setColor(QPalette::Window, QColor(0xff, 0xf4, 0xce));
    warning.setColor(QPalette::WindowText, QColor(0x3d, 0x2c, 0x00));
    status_->setPalette(warning);
    status_->hide();

    tabs_ = new QTabWidget;
    tabs_->addTab(careerPage_ = buildCareerPage(), QStringLiteral("&This Career"));
    tabs_->addTab(buildHallOfFamePage(), QStringLiteral("&Hall Of Fame"));

    auto* closeBook = named(new QPushButton(QStringLiteral("Close")), kCloseBook);
    connect(closeBook, &QPushButton::clicked, this, &QWidget::close);
    for (const QKeySequence& key :
         {QKeySequence(QKeySequence::Close), QKeySequence(Qt::Key_Escape)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);

    setLayout(column({status_, tabs_, row({Stretch{}, closeBook})}));
    setMinimumSize(560, 420);
}

QWidget* CareerBookWindow::buildCareerPage()
{
    careerTitle_ = named(new QLabel, kCareerTitle);
    QFont titleFont = careerTitle_->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleFont.setBold(true);
    careerTitle_->setFont(titleFont);
    careerTitle_->setTextFormat(Qt::PlainText);
    careerState_ = named(new QLabel, kCareerState);
    careerState_->setTextFormat(Qt::PlainText);
    careerState_->setWordWrap(true);
    backToCurrent_ =
        named(new QPushButton(QStringLiteral("Back to the &Current Career")), kBackToCurrent);
    connect(backToCurrent_, &QPushButton::clicked, this, [this] { showCareer(CareerId::None); });

    auto* summary = named(new QFrame, kSummary);
    summary->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(summary);
    int place = 0;
    for (const char* field : kSummaryFields) {
        auto* name = new QLabel(QLatin1String(field));
        auto* value = named(new QLabel, field);
        QFont big = value->font();
        big.setPointSizeF(big.pointSizeF() * 1.25);
        big.setBold(true);
        value->setFont(big);
        value->setTextFormat(Qt::PlainText);
        grid->addWidget(name, 0, place, Qt::AlignHCenter);
        grid->addWidget(value, 1, place, Qt::AlignHCenter);
        summaryValues_.push_back(value);
        ++place;
    }

    scores_ = line("Score", QColor(0x25, 0x63, 0xeb));
    scoresAverage_ = line("Ten-match average", QColor(0xea, 0x58, 0x0c), Qt::DashLine);
    promotions_ = new QScatterSeries;
    promotions_->setName(QStringLiteral("Promoted"));
    promotions_->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
    promotions_->setMarkerSize(14);
    promotions_->setColor(QColor(0x16, 0xa3, 0x4a));
    promotions_->setBorderColor(QColor(0x05, 0x2e, 0x16));
    scoresView_ =
        chartView(kScoresChart, "Runs", {scores_, scoresAverage_, promotions_}, scoresX_, scoresY_);
    skill_ = line("Skill", QColor(0x7c, 0x3a, 0xed));
    rating_ = line("Rating", QColor(0x0d, 0x94, 0x88));
    skillView_ = chartView(kSkillChart, "Points", {skill_, rating_}, skillX_, skillY_);

    matches_ = tableModel(this,
                          {kMatchHeaders[0], kMatchHeaders[1], kMatchHeaders[2], kMatchHeaders[3],
                           kMatchHeaders[4], kMatchHeaders[5], kMatchHeaders[6], kMatchHeaders[7]});
    matchesTable_ = table(kMatchesTable, matches_);

    auto* charts = new QSplitter(Qt::Horizontal);
    charts->addWidget(scoresView_);
    charts->addWidget(skillView_);
    auto* chartsAndLog = new QSplitter(Qt::Vertical);
    chartsAndLog->addWidget(charts);
    chartsAndLog->addWidget(page(column(
        {buddyLabel(QStringLiteral("&Matches, newest first"), matchesTable_), matchesTable_})));
    chartsAndLog->setStretchFactor(0, 3);
    chartsAndLog->setStretchFactor(1, 2);
    chartsAndLog->setSizes({600, 400});
    chartsAndLog->setChildrenCollapsible(false);

    outlook_ = new OutlookPanel;
    auto* outlookArea = new QScrollArea;
    outlookArea->setWidget(outlook_);
    outlookArea->setWidgetResizable(true);
    outlookArea->setFrameShape(QFrame::NoFrame);
    outlookArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    outlookArea->setMinimumWidth(220);
    auto* bookAndOutlook = new QSplitter(Qt::Horizontal);
    bookAndOutlook->addWidget(chartsAndLog);
    bookAndOutlook->addWidget(outlookArea);
    bookAndOutlook->setStretchFactor(0, 3);
    bookAndOutlook->setStretchFactor(1, 1);
    bookAndOutlook->setSizes({600, 420});  // the outlook compares four ways
    bookAndOutlook->setChildrenCollapsible(false);

    return page(column({row({column({careerTitle_, careerState_}), Stretch{}, backToCurrent_}),
                        summary, bookAndOutlook}));
}

QWidget* CareerBookWindow::buildHallOfFamePage()
{
    fame_ = tableModel(this,
                       {kFameHeaders[0], kFameHeaders[1], kFameHeaders[2], kFameHeaders[3],
                        kFameHeaders[4], kFameHeaders[5], kFameHeaders[6], kFameHeaders[7],
                        kFameHeaders[8]});
    fameSorted_ = new QSortFilterProxyModel(this);
    fameSorted_->setSourceModel(fame_);
    fameSorted_->setSortRole(kSortRole);
    fameTable_ = table(kHallOfFameTable, fameSorted_);
    fameTable_->setSortingEnabled(true);
    fameTable_->sortByColumn(FameRuns, Qt::DescendingOrder);

    // The headers sort with the mouse; these two do the same from the keyboard.
    sortColumn_ = named(new QComboBox, kSortColumn);
    for (const char* header : kFameHeaders)
        sortColumn_->addItem(QLatin1String(header));
    sortOrder_ = named(new QComboBox, kSortOrder);
    sortOrder_->addItems({QStringLiteral("Descending"), QStringLiteral("Ascending")});
    choicesFromSort();
    connect(sortColumn_, &QComboBox::currentIndexChanged, this, &CareerBookWindow::sortFromChoices);
    connect(sortOrder_, &QComboBox::currentIndexChanged, this, &CareerBookWindow::sortFromChoices);
    connect(fameTable_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            &CareerBookWindow::choicesFromSort);

    showSelected_ = named(new QPushButton(QStringLiteral("Show &Selected Career")), kShowSelected);
    showSelected_->setEnabled(false);
    connect(showSelected_, &QPushButton::clicked, this, &CareerBookWindow::showSelectedCareer);
    connect(fameTable_, &QTableView::activated, this, &CareerBookWindow::showSelectedCareer);
    connect(fameTable_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { showSelected_->setEnabled(selectedCareer() != CareerId::None); });

    QWidget* hallOfFame = page(
        column({row({buddyLabel(QStringLiteral("Sort &by:"), sortColumn_), sortColumn_,
                     buddyLabel(QStringLiteral("&Order:"), sortOrder_), sortOrder_, Stretch{}}),
                fameTable_, row({Stretch{}, showSelected_})}));
    // Tab goes down the page as it reads, not in the order things were made.
    setTabOrder(sortColumn_, sortOrder_);
    setTabOrder(sortOrder_, fameTable_);
    setTabOrder(fameTable_, showSelected_);
    return hallOfFame;
}

void CareerBookWindow::showOrRaise()
{
    if (!isVisible() && !placed_) {
        // No window manager places a window under a bare X server.
        placed_ = true;
        if (const QScreen* display = QGuiApplication::primaryScreen()) {
            const QRect area = display->availableGeometry();
            resize(std::min(1040, area.width() * 9 / 10), std::min(760, area.height() * 9 / 10));
            QRect placed = frameGeometry();
            placed.moveCenter(area.center());
            move(placed.topLeft());
        }
    }
    if (isVisible())
        raise();
    show();
    activateWindow();
}

void CareerBookWindow::showCareer(CareerId id)
{
    chosen_ = id == placeInPlay_() ? CareerId::None : id;
    refresh();
}

void CareerBookWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (stale_) {
        stale_ = false;
        refresh();
    }
}

void CareerBookWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Nobody is looking: the estimate stops, and the next showing starts it again.
    outlook_->cancel();
    // Told once: the next showing reads the history afresh without it.
    notice_.clear();
    stale_ = true;
}

void CareerBookWindow::refresh()
{
    if (!isVisible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    history::HistoryStore& store = history_.store();
    if (const QString notice = store.notice(); !notice.isEmpty()) {
        notice_ = notice;
        store.acknowledgeNotice();
    }
    showStatus(store);
    tabs_->setVisible(store.keeping());

    const std::vector<CareerSummary> careers = store.hallOfFame();
    fillHallOfFame(careers);
    shown_ = careerToShow(careers);
    const auto summary = std::find_if(careers.begin(), careers.end(),
                                      [&](const CareerSummary& c) { return c.id == shown_; });
    fillCareer(summary == careers.end() ? nullptr : &*summary,
               shown_ == CareerId::None ? std::vector<MatchEntry>{} : store.matches(shown_));
    // Reading may have failed too.
    showStatus(store);
    updateOutlook();
}

void CareerBookWindow::setOutlookSource(OutlookSource source)
{
    outlookSource_ = std::move(source);
    if (isVisible())
        updateOutlook();
}

void CareerBookWindow::setOutlookCareers(std::int64_t careers) { outlook_->setCareers(careers); }

void CareerBookWindow::updateOutlook()
{
    const CareerId inPlay = placeInPlay_();
    std::optional<OutlookRequest> request =
        inPlay != CareerId::None && shown_ == inPlay && outlookSource_ ? outlookSource_()
                                                                       : std::nullopt;
    if (request)
        outlook_->estimate(std::move(*request));
    else
        outlook_->showInPlayOnly();
}

void CareerBookWindow::showStatus(const history::HistoryStore& store)
{
    QStringList lines;
    if (!store.keeping()) {
        lines << (store.problem().isEmpty()
                      ? QStringLiteral("The career history is not being kept.")
                      : store.problem());
        lines << QStringLiteral("Careers play on as always, but none of this run's is written "
                                "down, and none kept before can be shown.");
    } else if (!store.problem().isEmpty()) {
        lines << store.problem();
    }
    if (!notice_.isEmpty())
        lines << notice_;
    status_->setText(lines.join(QLatin1Char('\n')));
    status_->setVisible(!lines.isEmpty());
}

CareerId CareerBookWindow::careerToShow(const std::vector<CareerSummary>& careers)
{
    const auto held = [&](CareerId id) {
        return id != CareerId::None
            && std::any_of(careers.begin(), careers.end(),
                           [&](const CareerSummary& c) { return c.id == id; });
    };
    const CareerId inPlay = placeInPlay_();
    if (inPlay != CareerId::None)
        lastInPlay_ = inPlay;
    if (held(chosen_))
        return chosen_;
    chosen_ = CareerId::None;
    // The career in play, or the one last in play (which may just have ended).
    if (held(lastInPlay_))
        return lastInPlay_;
    if (held(shown_))
        return shown_;
    // Otherwise the latest career kept.
    const auto latest = std::max_element(
        careers.begin(), careers.end(),
        [](const CareerSummary& a, const CareerSummary& b) { return a.id < b.id; });
    return latest == careers.end() ? CareerId::None : latest->id;
}

void CareerBookWindow::fillHallOfFame(const std::vector<CareerSummary>& careers)
{
    const CareerId selected = selectedCareer();
    const CareerId inPlay = placeInPlay_();
    // Filled aside and then put in at once: sorted once, not row by row.
    auto* filled = tableModel(this,
                              {kFameHeaders[0], kFameHeaders[1], kFameHeaders[2], kFameHeaders[3],
                               kFameHeaders[4], kFameHeaders[5], kFameHeaders[6], kFameHeaders[7],
                               kFameHeaders[8]});
    for (const CareerSummary& c : careers) {
        QList<QStandardItem*> cells(FameColumnCount);
        cells[FamePlayer] = textCell(toQString(c.home.name));
        cells[FameTeam] = textCell(toQString(c.team));
        cells[FameMatches] = numberCell(c.matches);
        cells[FameRuns] = numberCell(c.runs);
        cells[FameAverage] = numberCell(averageText(c), averageOf(c));
        cells[FameHighScore] = numberCell(c.highScore);
        cells[FameHighestLevel] = textCell(levelName(c.highestLevel));
        cells[FameHighestLevel]->setData(c.highestLevel, kSortRole);
        cells[FameEnding] =
            textCell(c.id == inPlay ? QStringLiteral("In progress") : endingText(c));
        cells[FameEnded] = textCell(momentText(c.endedAt));
        cells[FameEnded]->setData(c.endedAt.isValid() ? c.endedAt.toMSecsSinceEpoch() : 0,
                                  kSortRole);
        cells[FamePlayer]->setData(QVariant::fromValue(static_cast<qint64>(c.id)), kCareerRole);
        for (QStandardItem* cell : cells) {
            cell->setEditable(false);
            if (c.id == inPlay) {
                QFont bold = cell->font();
                bold.setBold(true);
                cell->setFont(bold);
            }
        }
        filled->appendRow(cells);
    }
    fameSorted_->setSourceModel(filled);
    delete fame_;
    fame_ = filled;
    fameTable_->resizeColumnsToContents();

    for (int r = 0; r < fameSorted_->rowCount(); ++r) {
        const QModelIndex at = fameSorted_->index(r, 0);
        if (CareerId{at.data(kCareerRole).toLongLong()} == selected && selected != CareerId::None)
            fameTable_->selectionModel()->setCurrentIndex(
                at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    showSelected_->setEnabled(selectedCareer() != CareerId::None);
}

void CareerBookWindow::fillCareer(const CareerSummary* career,
                                  const std::vector<MatchEntry>& matches)
{
    const CareerId inPlay = placeInPlay_();
    backToCurrent_->setVisible(inPlay != CareerId::None && shown_ != inPlay);
    if (!career) {
        careerTitle_->setText(QStringLiteral("No career yet"));
        careerState_->setText(QStringLiteral(
            "A career is written down here from the moment its club offer is accepted."));
        for (QLabel* value : summaryValues_)
            value->setText(QStringLiteral("-"));
    } else {
        careerTitle_->setText(
            QStringLiteral("%1 %2 %3")
                .arg(toQString(career->home.name), QChar(0x2014), toQString(career->team)));
        QString state;
        if (career->ending == history::Ending::InProgress)
            state = career->id == inPlay ? QStringLiteral("In play now.")
                                         : QStringLiteral("In progress.");
        else
            state =
                QStringLiteral("%1 on %2.").arg(endingText(*career), momentText(career->endedAt));
        state += QStringLiteral(" Began %1").arg(momentText(career->startedAt));
        if (career->origin == history::Origin::ContinuedFromSavedGame)
            state += QStringLiteral(", continued from a saved game");
        careerState_->setText(state + QLatin1Char('.'));
        const QString figures[] = {QString::number(career->matches),
                                   QString::number(career->runs),
                                   averageText(*career),
                                   QString::number(career->fifties),
                                   QString::number(career->hundreds),
                                   QString::number(career->highScore),
                                   levelName(career->level)};
        for (std::size_t i = 0; i < summaryValues_.size(); ++i)
            summaryValues_[i]->setText(figures[i]);
    }

    matches_->setRowCount(0);
    for (auto m = matches.rbegin(); m != matches.rend(); ++m) {
        QList<QStandardItem*> cells(MatchColumnCount);
        cells[MatchNumber] = numberCell(m->number);
        cells[MatchScore] = numberCell(m->score);
        cells[MatchCatches] = numberCell(m->catches);
        cells[MatchSkill] = figureCell(m->skill);
        cells[MatchRating] = figureCell(m->rating);
        cells[MatchLevel] = textCell(levelName(m->level));
        cells[MatchBalance] = figureCell(m->balance);
        cells[MatchEvent] = textCell(matchEvents(*m).join(QStringLiteral(", ")));
        if (!m->reportLine.empty())
            cells[MatchEvent]->setToolTip(toQString(m->reportLine));
        for (QStandardItem* cell : cells)
            cell->setEditable(false);
        matches_->appendRow(cells);
    }
    matchesTable_->resizeColumnsToContents();
    fillCharts(matches);
}

void CareerBookWindow::fillCharts(const std::vector<MatchEntry>& matches)
{
    std::vector<double> scores;
    scores.reserve(matches.size());
    for (const MatchEntry& m : matches)
        scores.push_back(static_cast<double>(m.score));
    const std::vector<double> averages = movingAverage(scores, kAverageSpan);

    QList<QPointF> scorePoints, averagePoints, promotedPoints, skillPoints, ratingPoints;
    double highest = 0, lowestFigure = 0, highestFigure = 0;
    QStringList promotedAfter;
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const MatchEntry& m = matches[i];
        const auto x = static_cast<double>(m.number);
        scorePoints << QPointF(x, scores[i]);
        averagePoints << QPointF(x, averages[i]);
        if (m.promoted) {
            promotedPoints << QPointF(x, scores[i]);
            promotedAfter << QString::number(m.number);
        }
        const double skill = lenientParse(m.skill);
        const double rating = lenientParse(m.rating);
        skillPoints << QPointF(x, skill);
        ratingPoints << QPointF(x, rating);
        highest = std::max(highest, scores[i]);
        lowestFigure = std::min({lowestFigure, skill, rating});
        highestFigure = std::max({highestFigure, skill, rating});
    }
    scores_->replace(scorePoints);
    scoresAverage_->replace(averagePoints);
    promotions_->replace(promotedPoints);
    skill_->replace(skillPoints);
    rating_->replace(ratingPoints);
    // Points show while there are few enough to tell apart.
    scores_->setPointsVisible(matches.size() <= 60);

    const double first = matches.empty() ? 1 : static_cast<double>(matches.front().number);
    const double last = matches.empty() ? 10 : static_cast<double>(matches.back().number);
    setMatchRange(scoresX_, first, last);
    setMatchRange(skillX_, first, last);
    setFigureRange(scoresY_, 0, std::max(highest, 10.0));
    setFigureRange(skillY_, lowestFigure, std::max(highestFigure, 10.0));

    if (matches.empty()) {
        scoresView_->setAccessibleDescription(QStringLiteral("No matches yet."));
        skillView_->setAccessibleDescription(QStringLiteral("No matches yet."));
        return;
    }
    const auto [low, high] = std::minmax_element(scores.begin(), scores.end());
    QString scoresText = QStringLiteral("Score in each of %1 matches, from %2 to %3, with the "
                                        "ten-match average, now %4.")
                             .arg(matches.size())
                             .arg(*low)
                             .arg(*high)
                             .arg(averages.back(), 0, 'f', 1);
    if (!promotedAfter.isEmpty())
        scoresText +=
            QStringLiteral(" Promoted in match %1.").arg(promotedAfter.join(QStringLiteral(", ")));
    scoresView_->setAccessibleDescription(scoresText);
    skillView_->setAccessibleDescription(
        QStringLiteral("Skill and rating after each of %1 matches; skill now %2, rating %3.")
            .arg(matches.size())
            .arg(toQString(matches.back().skill), toQString(matches.back().rating)));
}

CareerId CareerBookWindow::selectedCareer() const
{
    const QModelIndex current = fameTable_->currentIndex();
    if (!current.isValid())
        return CareerId::None;
    return CareerId{fameSorted_->index(current.row(), 0).data(kCareerRole).toLongLong()};
}

void CareerBookWindow::showSelectedCareer()
{
    const CareerId id = selectedCareer();
    if (id == CareerId::None)
        return;
    tabs_->setCurrentWidget(careerPage_);
    showCareer(id);
}

void CareerBookWindow::sortFromChoices()
{
    fameTable_->sortByColumn(sortColumn_->currentIndex(),
                             sortOrder_->currentIndex() == 0 ? Qt::DescendingOrder
                                                             : Qt::AscendingOrder);
}

void CareerBookWindow::choicesFromSort()
{
    const QHeaderView* header = fameTable_->horizontalHeader();
    const QSignalBlocker columnQuiet(sortColumn_);
    const QSignalBlocker orderQuiet(sortOrder_);
    sortColumn_->setCurrentIndex(header->sortIndicatorSection());
    sortOrder_->setCurrentIndex(header->sortIndicatorOrder() == Qt::DescendingOrder ? 0 : 1);
}

}  // namespace battenley::ui

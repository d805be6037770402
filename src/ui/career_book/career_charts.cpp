// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career_book/career_charts.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/convert.h"
#include "ui/career_book/book_widgets.h"
#include "ui/career_book/career_book_names.h"
#include "ui/shared/text.h"

namespace battenley::ui::career_book {

using history::MatchEntry;

namespace {

constexpr std::size_t kAverageSpan = 10;
// Points show while there are few enough to tell apart.
constexpr std::size_t kMostMarkedPoints = 60;
// The most points a line holds.
constexpr std::size_t kMostPoints = 120;

QLineSeries* line(const char* name, QColor colour, Qt::PenStyle style = Qt::SolidLine)
{
    auto* series = new QLineSeries;
    series->setName(QLatin1String(name));
    series->setPen(QPen(colour, 2, style));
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
    figureAxis->setTickType(QValueAxis::TicksDynamic);
    figureAxis->setTickAnchor(0);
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
    view->setMinimumSize(240, 180);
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

// A change of range draws every line of the chart again: a range is set
// only when it is not already the one shown.
void setRange(QValueAxis* axis, double low, double high, double step)
{
    // Never a long range with short steps between ticks, even for a moment:
    // the axis would make a tick and a grid line for each step.
    if (step > axis->tickInterval())
        axis->setTickInterval(step);
    if (axis->min() != low || axis->max() != high)
        axis->setRange(low, high);
    if (step != axis->tickInterval())
        axis->setTickInterval(step);
}

// Half a match either side, so the first and last points are not cut by the
// chart's edges; a long career's range (one a line draws in runs of matches)
// reaches on to its next tick, so that it changes only every so many matches.
void setMatchRange(QValueAxis* axis, double first, double last, int ticks)
{
    const double step = tickStep(last - first + 1, ticks);
    const bool longCareer = last - first + 1 > static_cast<double>(kMostPoints);
    const double end = longCareer ? std::ceil(last / step) * step : last;
    setRange(axis, first - 0.5, end + 0.5, step);
}

// From a tick at or below the lowest figure to one at or above the highest.
void setFigureRange(QValueAxis* axis, double low, double high, int ticks)
{
    if (high <= low)
        high = low + 10;
    const double step = tickStep(high - low, ticks);
    setRange(axis, std::floor(low / step) * step, std::ceil(high / step) * step, step);
}

}  // namespace

CareerCharts::CareerCharts()
{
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
    // As many ticks as the plot has room to label: a small window shows
    // fewer, never labels cut to "...".
    for (QChartView* view : {scoresView_, skillView_})
        QObject::connect(view->chart(), &QChart::plotAreaChanged, view, [this](const QRectF& area) {
            const int across = std::clamp(static_cast<int>(area.width() / 70), 2, 8);
            const int down = std::clamp(static_cast<int>(area.height() / 28), 2, 6);
            if (across != ticksAcross_ || down != ticksDown_) {
                ticksAcross_ = across;
                ticksDown_ = down;
                setRanges();
            }
        });
    reset({});
}

void CareerCharts::reset(const std::vector<MatchEntry>& matches)
{
    figures_.clear();
    promotedIn_.clear();
    lowestScore_ = highestScore_ = lowestFigure_ = highestFigure_ = lastAverage_ = 0;
    firstMatch_ = lastMatch_ = 0;
    lastSkill_.clear();
    lastRating_.clear();
    promotions_->replace(take(matches));
    perPoint_ = pointsFor(figures_.size());
    redraw();
}

void CareerCharts::append(const std::vector<MatchEntry>& matches)
{
    if (matches.empty())
        return;
    const std::size_t firstNew = figures_.size();
    if (const QList<QPointF> promoted = take(matches); !promoted.isEmpty())
        promotions_->append(promoted);
    if (const std::size_t perPoint = pointsFor(figures_.size()); perPoint != perPoint_) {
        perPoint_ = perPoint;
        redraw();
        return;
    }
    drawFrom(firstNew / perPoint_);
    setRanges();
    describe();
}

std::size_t CareerCharts::pointsFor(std::size_t matches)
{
    std::size_t perPoint = 1;
    while (matches > kMostPoints * perPoint)
        perPoint *= 2;
    return perPoint;
}

QList<QPointF> CareerCharts::take(const std::vector<MatchEntry>& matches)
{
    QList<QPointF> promoted;
    for (const MatchEntry& m : matches) {
        const auto x = static_cast<double>(m.number);
        const auto score = static_cast<double>(m.score);
        if (figures_.empty()) {
            firstMatch_ = m.number;
            lowestScore_ = highestScore_ = score;
        }
        // The mean of this score and the nine before it.
        const std::size_t span = std::min(kAverageSpan - 1, figures_.size());
        double sum = score;
        for (std::size_t i = figures_.size() - span; i < figures_.size(); ++i)
            sum += figures_[i].score;
        lastAverage_ = sum / static_cast<double>(span + 1);
        const double skill = lenientParse(m.skill);
        const double rating = lenientParse(m.rating);
        figures_.push_back({x, score, lastAverage_, skill, rating});
        if (m.promoted) {
            promoted << QPointF(x, score);
            promotedIn_ << QString::number(m.number);
        }
        lowestScore_ = std::min(lowestScore_, score);
        highestScore_ = std::max(highestScore_, score);
        lowestFigure_ = std::min({lowestFigure_, skill, rating});
        highestFigure_ = std::max({highestFigure_, skill, rating});
        lastMatch_ = m.number;
        lastSkill_ = toQString(m.skill);
        lastRating_ = toQString(m.rating);
    }
    return promoted;
}

QPointF CareerCharts::pointOf(std::size_t point, double Figures::*figure) const
{
    const std::size_t first = point * perPoint_;
    const std::size_t end = std::min(first + perPoint_, figures_.size());
    double sum = 0;
    for (std::size_t i = first; i < end; ++i)
        sum += figures_[i].*figure;
    return {figures_[end - 1].number, sum / static_cast<double>(end - first)};
}

// Every line drawn afresh, each in one go.
void CareerCharts::redraw()
{
    const std::size_t points = (figures_.size() + perPoint_ - 1) / perPoint_;
    for (auto [series, figure] : {std::pair{scores_, &Figures::score},
                                  {scoresAverage_, &Figures::average},
                                  {skill_, &Figures::skill},
                                  {rating_, &Figures::rating}}) {
        QList<QPointF> drawn;
        drawn.reserve(static_cast<qsizetype>(points));
        for (std::size_t p = 0; p < points; ++p)
            drawn << pointOf(p, figure);
        series->replace(drawn);
    }
    scores_->setPointsVisible(figures_.size() <= kMostMarkedPoints);
    setRanges();
    describe();
}

// The points from `firstPoint` on, changed or added, one at a time.
void CareerCharts::drawFrom(std::size_t firstPoint)
{
    const std::size_t points = (figures_.size() + perPoint_ - 1) / perPoint_;
    for (auto [series, figure] : {std::pair{scores_, &Figures::score},
                                  {scoresAverage_, &Figures::average},
                                  {skill_, &Figures::skill},
                                  {rating_, &Figures::rating}}) {
        for (std::size_t p = firstPoint; p < points; ++p) {
            const QPointF point = pointOf(p, figure);
            if (static_cast<qsizetype>(p) < series->count())
                series->replace(static_cast<int>(p), point);
            else
                series->append(point);
        }
    }
    if (figures_.size() == kMostMarkedPoints + 1)
        scores_->setPointsVisible(false);
}

void CareerCharts::setRanges()
{
    const double first = figures_.empty() ? 1 : static_cast<double>(firstMatch_);
    const double last = figures_.empty() ? 10 : static_cast<double>(lastMatch_);
    setMatchRange(scoresX_, first, last, ticksAcross_);
    setMatchRange(skillX_, first, last, ticksAcross_);
    // Below nought when a score was: the table lists it, so the chart shows it.
    setFigureRange(scoresY_, std::min(lowestScore_, 0.0), std::max(highestScore_, 10.0),
                   ticksDown_);
    setFigureRange(skillY_, lowestFigure_, std::max(highestFigure_, 10.0), ticksDown_);
}

void CareerCharts::describe()
{
    if (figures_.empty()) {
        scoresView_->setAccessibleDescription(QStringLiteral("No matches yet."));
        skillView_->setAccessibleDescription(QStringLiteral("No matches yet."));
        return;
    }
    QString scoresText = QStringLiteral("Score in each of %1 matches, from %2 to %3, with the "
                                        "ten-match average, now %4.")
                             .arg(figures_.size())
                             .arg(lowestScore_)
                             .arg(highestScore_)
                             .arg(lastAverage_, 0, 'f', 1);
    if (perPoint_ > 1)
        scoresText += QStringLiteral(" Each point is the mean of %1 matches.").arg(perPoint_);
    if (!promotedIn_.isEmpty())
        scoresText +=
            QStringLiteral(" Promoted in match %1.").arg(promotedIn_.join(QStringLiteral(", ")));
    scoresView_->setAccessibleDescription(scoresText);
    skillView_->setAccessibleDescription(
        QStringLiteral("Skill and rating after each of %1 matches; skill now %2, rating %3.")
            .arg(figures_.size())
            .arg(lastSkill_, lastRating_));
}

}  // namespace battenley::ui::career_book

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
#include "ui/shell/text.h"

namespace battenley::ui::career_book {

using history::MatchEntry;

namespace {

constexpr std::size_t kAverageSpan = 10;
// Points show while there are few enough to tell apart.
constexpr std::size_t kMostMarkedPoints = 60;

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
    view->setMinimumSize(180, 160);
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
    reset({});
}

void CareerCharts::reset(const std::vector<MatchEntry>& matches)
{
    scoreValues_.clear();
    promotedIn_.clear();
    lowestScore_ = highestScore_ = lowestFigure_ = highestFigure_ = lastAverage_ = 0;
    firstMatch_ = matches.empty() ? 0 : matches.front().number;
    lastMatch_ = 0;
    lastSkill_.clear();
    lastRating_.clear();
    for (QXYSeries* series :
         std::initializer_list<QXYSeries*>{scores_, scoresAverage_, promotions_, skill_, rating_})
        series->clear();
    append(matches);
}

void CareerCharts::append(const std::vector<MatchEntry>& matches)
{
    if (matches.empty() && !scoreValues_.empty())
        return;
    QList<QPointF> scorePoints, averagePoints, promotedPoints, skillPoints, ratingPoints;
    for (const MatchEntry& m : matches) {
        const auto x = static_cast<double>(m.number);
        const auto score = static_cast<double>(m.score);
        if (scoreValues_.empty()) {
            firstMatch_ = m.number;
            lowestScore_ = highestScore_ = score;
        }
        scoreValues_.push_back(score);
        // The mean of this score and the nine before it.
        const std::size_t span = std::min(kAverageSpan, scoreValues_.size());
        double sum = 0;
        for (std::size_t i = scoreValues_.size() - span; i < scoreValues_.size(); ++i)
            sum += scoreValues_[i];
        lastAverage_ = sum / static_cast<double>(span);
        scorePoints << QPointF(x, score);
        averagePoints << QPointF(x, lastAverage_);
        if (m.promoted) {
            promotedPoints << QPointF(x, score);
            promotedIn_ << QString::number(m.number);
        }
        const double skill = lenientParse(m.skill);
        const double rating = lenientParse(m.rating);
        skillPoints << QPointF(x, skill);
        ratingPoints << QPointF(x, rating);
        lowestScore_ = std::min(lowestScore_, score);
        highestScore_ = std::max(highestScore_, score);
        lowestFigure_ = std::min({lowestFigure_, skill, rating});
        highestFigure_ = std::max({highestFigure_, skill, rating});
        lastMatch_ = m.number;
        lastSkill_ = toQString(m.skill);
        lastRating_ = toQString(m.rating);
    }
    scores_->append(scorePoints);
    scoresAverage_->append(averagePoints);
    if (!promotedPoints.isEmpty())
        promotions_->append(promotedPoints);
    skill_->append(skillPoints);
    rating_->append(ratingPoints);
    scores_->setPointsVisible(scoreValues_.size() <= kMostMarkedPoints);
    setRanges();
    describe();
}

void CareerCharts::setRanges()
{
    const double first = scoreValues_.empty() ? 1 : static_cast<double>(firstMatch_);
    const double last = scoreValues_.empty() ? 10 : static_cast<double>(lastMatch_);
    setMatchRange(scoresX_, first, last);
    setMatchRange(skillX_, first, last);
    // Below nought when a score was: the table lists it, so the chart shows it.
    setFigureRange(scoresY_, std::min(lowestScore_, 0.0), std::max(highestScore_, 10.0));
    setFigureRange(skillY_, lowestFigure_, std::max(highestFigure_, 10.0));
}

void CareerCharts::describe()
{
    if (scoreValues_.empty()) {
        scoresView_->setAccessibleDescription(QStringLiteral("No matches yet."));
        skillView_->setAccessibleDescription(QStringLiteral("No matches yet."));
        return;
    }
    QString scoresText = QStringLiteral("Score in each of %1 matches, from %2 to %3, with the "
                                        "ten-match average, now %4.")
                             .arg(scoreValues_.size())
                             .arg(lowestScore_)
                             .arg(highestScore_)
                             .arg(lastAverage_, 0, 'f', 1);
    if (!promotedIn_.isEmpty())
        scoresText +=
            QStringLiteral(" Promoted in match %1.").arg(promotedIn_.join(QStringLiteral(", ")));
    scoresView_->setAccessibleDescription(scoresText);
    skillView_->setAccessibleDescription(
        QStringLiteral("Skill and rating after each of %1 matches; skill now %2, rating %3.")
            .arg(scoreValues_.size())
            .arg(lastSkill_, lastRating_));
}

}  // namespace battenley::ui::career_book

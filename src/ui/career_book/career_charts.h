// SPDX-License-Identifier: GPL-3.0-or-later
// The two charts of "This Career": the score in each match with its
// ten-match average and a marker at each promotion, and skill and rating
// after each match. A new match is one more point on each line; only a new
// career, or a load that changes the line, draws them afresh.
#pragma once

#include <QStringList>

#include <cstdint>
#include <vector>

#include "history/history_store.h"

class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace battenley::ui::career_book {

class CareerCharts {
public:
    // The two views, not yet in any window: the page lays them out and owns them.
    CareerCharts();

    QChartView* scoresView() const { return scoresView_; }
    QChartView* skillView() const { return skillView_; }

    void reset(const std::vector<history::MatchEntry>& matches);
    void append(const std::vector<history::MatchEntry>& matches);

private:
    void setRanges();
    void describe();

    QChartView* scoresView_ = nullptr;
    QLineSeries* scores_ = nullptr;
    QLineSeries* scoresAverage_ = nullptr;
    QScatterSeries* promotions_ = nullptr;
    QValueAxis* scoresX_ = nullptr;
    QValueAxis* scoresY_ = nullptr;
    QChartView* skillView_ = nullptr;
    QLineSeries* skill_ = nullptr;
    QLineSeries* rating_ = nullptr;
    QValueAxis* skillX_ = nullptr;
    QValueAxis* skillY_ = nullptr;

    // What the lines hold, for their ranges, averages and descriptions.
    std::vector<double> scoreValues_;
    std::int64_t firstMatch_ = 0;
    std::int64_t lastMatch_ = 0;
    double lowestScore_ = 0;
    double highestScore_ = 0;
    double lowestFigure_ = 0;
    double highestFigure_ = 0;
    double lastAverage_ = 0;
    QString lastSkill_;
    QString lastRating_;
    QStringList promotedIn_;
};

}  // namespace battenley::ui::career_book

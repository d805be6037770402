// SPDX-License-Identifier: GPL-3.0-or-later
// The two charts of "This Career": the score in each match with its
// ten-match average and a marker at each promotion, and skill and rating
// after each match.
//
// A line never holds more than 120 points, about as many as a chart has
// room to tell apart: Qt Charts works out a line's whole outline again each
// time one point changes, so the cost of a new match follows the points
// drawn, not the matches played. A long career's line has a point for each
// run of 2, 4, 8 ... matches (their mean, at the last of them); a new match
// changes the last point or adds one, and the runs double, and the lines are
// drawn afresh, only when the career outgrows them. Promotions are always
// marked at their own match.
#pragma once

#include <QStringList>

#include <QList>
#include <QPointF>

#include <cstddef>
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

    // How many matches each point of a line stands for.
    std::size_t matchesPerPoint() const { return perPoint_; }

private:
    // The figures of each match, in the order played.
    struct Figures {
        double number;
        double score;
        double average;
        double skill;
        double rating;
    };
    // Takes in the matches' figures; returns the promotions among them.
    QList<QPointF> take(const std::vector<history::MatchEntry>& matches);
    static std::size_t pointsFor(std::size_t matches);
    void redraw();
    void drawFrom(std::size_t firstPoint);
    QPointF pointOf(std::size_t point, double Figures::*figure) const;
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
    std::vector<Figures> figures_;
    std::size_t perPoint_ = 1;
    // How many ticks the plots have room for, across and down.
    int ticksAcross_ = 8;
    int ticksDown_ = 5;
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

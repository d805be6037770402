// SPDX-License-Identifier: GPL-3.0-or-later
// The Career Book: a window of its own beside the game's screens, resizable
// and not modal. "This Career" shows one career's matches as charts, a
// summary and a log; "Hall Of Fame" lists every career the history keeps.
// Choosing a career in the hall of fame shows it under "This Career" until
// the player goes back to the career in play.
//
// It only reads the history; the game never waits for it. "Your Outlook"
// on "This Career" works in the background on a copy of the record.
#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "history/history_store.h"
#include "outlook/outlook.h"

class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QValueAxis;

namespace battenley::ui {

class CareerHistory;
class OutlookPanel;

namespace career_book {

// The names of the window's controls, tables and charts: their objectNames
// and the names screen readers hear.
inline constexpr char kMatchesTable[] = "Matches";
inline constexpr char kHallOfFameTable[] = "Hall Of Fame";
inline constexpr char kScoresChart[] = "Scores";
inline constexpr char kSkillChart[] = "Skill and Rating";
inline constexpr char kHistoryStatus[] = "History status";
inline constexpr char kCareerTitle[] = "Career";
inline constexpr char kCareerState[] = "Career state";
inline constexpr char kSummary[] = "Summary";
inline constexpr char kBackToCurrent[] = "Back to the career in play";
inline constexpr char kShowSelected[] = "Show the selected career";
inline constexpr char kSortColumn[] = "Sort by";
inline constexpr char kSortOrder[] = "Order";
inline constexpr char kCloseBook[] = "Close";

// The columns of the two tables.
enum MatchColumn {
    MatchNumber,
    MatchScore,
    MatchCatches,
    MatchSkill,
    MatchRating,
    MatchLevel,
    MatchBalance,
    MatchEvent,
    MatchColumnCount
};
enum FameColumn {
    FamePlayer,
    FameTeam,
    FameMatches,
    FameRuns,
    FameAverage,
    FameHighScore,
    FameHighestLevel,
    FameEnding,
    FameEnded,
    FameColumnCount
};

// What a table cell sorts by: numbers as numbers.
inline constexpr int kSortRole = Qt::UserRole + 1;
// The career a hall-of-fame row is.
inline constexpr int kCareerRole = Qt::UserRole + 2;

}  // namespace career_book

class CareerBookWindow : public QWidget {
    Q_OBJECT
public:
    // `placeInPlay` names the career in play's place in the history (none
    // between careers); the shell keeps the career.
    CareerBookWindow(CareerHistory& history, std::function<history::CareerId()> placeInPlay,
                     QWidget* parent = nullptr);
    ~CareerBookWindow() override;

    // Shows the window up to date, placed on the screen the first time, or
    // brings it to the front when it is up already.
    void showOrRaise();

    // The career "This Career" shows; none when the history holds none.
    history::CareerId shownCareer() const { return shown_; }

    // Shows the career under "This Career"; None, or the career in play,
    // goes back to following play.
    void showCareer(history::CareerId id);

    // What the outlook starts from: a copy of the career in play's record,
    // the player's details and the run's thousand-run flag; none between
    // careers. Without a source the panel has nothing to work out.
    using OutlookSource = std::function<std::optional<OutlookRequest>()>;
    void setOutlookSource(OutlookSource source);
    // How many careers the outlook plays (20,000 unless told).
    void setOutlookCareers(std::int64_t careers);
    OutlookPanel& outlook() const { return *outlook_; }

public slots:
    // Reads the history again. While the window is hidden it only notes
    // that it must, and reads it when next shown.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void build();
    QWidget* buildCareerPage();
    QWidget* buildHallOfFamePage();

    void showStatus(const history::HistoryStore& store);
    void fillHallOfFame(const std::vector<history::CareerSummary>& careers);
    void fillCareer(const history::CareerSummary* career,
                    const std::vector<history::MatchEntry>& matches);
    void fillCharts(const std::vector<history::MatchEntry>& matches);
    history::CareerId careerToShow(const std::vector<history::CareerSummary>& careers);
    history::CareerId selectedCareer() const;
    void showSelectedCareer();
    void sortFromChoices();
    void choicesFromSort();
    void updateOutlook();

    CareerHistory& history_;
    std::function<history::CareerId()> placeInPlay_;
    history::CareerId shown_ = history::CareerId::None;
    history::CareerId chosen_ = history::CareerId::None;  // picked in the hall of fame
    history::CareerId lastInPlay_ = history::CareerId::None;
    bool stale_ = true;
    bool placed_ = false;
    QString notice_;  // told while the window is up, then forgotten

    QLabel* status_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QWidget* careerPage_ = nullptr;

    QLabel* careerTitle_ = nullptr;
    QLabel* careerState_ = nullptr;
    QPushButton* backToCurrent_ = nullptr;
    std::vector<QLabel*> summaryValues_;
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
    QStandardItemModel* matches_ = nullptr;
    QTableView* matchesTable_ = nullptr;
    OutlookPanel* outlook_ = nullptr;
    OutlookSource outlookSource_;

    QComboBox* sortColumn_ = nullptr;
    QComboBox* sortOrder_ = nullptr;
    QStandardItemModel* fame_ = nullptr;
    QSortFilterProxyModel* fameSorted_ = nullptr;
    QTableView* fameTable_ = nullptr;
    QPushButton* showSelected_ = nullptr;
};

}  // namespace battenley::ui

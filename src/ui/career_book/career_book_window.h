// SPDX-License-Identifier: GPL-3.0-or-later
// The Career Book: a window of its own beside the game's screens, resizable
// and not modal, holding three pages: "This Career" (one career's charts,
// totals and log), "Your Outlook" (the career in play's odds and the coach)
// and "Hall Of Fame" (every career the history keeps). Choosing a career in the hall of fame shows
// it under "This Career" until the player goes back to the career in play, or until the career in
// play ends: then the book turns to that career's page.
//
// It only reads the history; the game never waits for it. After an event it
// brings up to date only the page on show, and that page reads only what the
// event changed; the other page catches up when it is shown. The window
// opens beside the game the first time and where the player left it after
// that, at the size and on the page the player left it (kept in the game's
// settings).
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

#include "history/history_store.h"
#include "outlook/outlook.h"
#include "ui/career_book/career_book_names.h"

class QLabel;
class QTabWidget;

namespace battenley::ui {

class CareerHistory;
class OutlookPanel;

namespace career_book {
class CareerPage;
class HallOfFamePage;
}  // namespace career_book

class CareerBookWindow : public QWidget {
    Q_OBJECT
public:
    // `placeInPlay` names the career in play's place in the history (none
    // between careers); the shell keeps the career.
    CareerBookWindow(CareerHistory& history, std::function<history::CareerId()> placeInPlay,
                     QWidget* parent = nullptr);
    ~CareerBookWindow() override;

    // Shows the window up to date: where the player left it, or beside the
    // game's windows the first time; brings it to the front when it is up.
    void showOrRaise();
    // Opens on "Hall Of Fame" (from the menu, with no career in play).
    void showHallOfFame();

    // What "Resume This Career" does with the chosen career; the shell
    // takes it up. Without it nothing can be resumed.
    void setResumer(std::function<void(history::CareerId)> resume);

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
    OutlookPanel& outlook() const;

    // The size the book opens at where the screen has room for it.
    static QSize preferredSize();

public slots:
    // Brings the page on show up to date. While the window is hidden it only
    // notes that it must, and reads the history afresh when next shown.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void place();
    void remember() const;
    void refreshCareer(history::HistoryStore& store);
    void refreshHallOfFame(history::HistoryStore& store);
    void pageShown();
    void showStatus(const history::HistoryStore& store);
    std::optional<history::CareerSummary> careerToShow(history::HistoryStore& store);
    void nameCareerTab(const std::optional<history::CareerSummary>& career);
    void updateOutlook();
    // "This Career" or the outlook, which follow the same career.
    bool careerSideShown() const;

    CareerHistory& history_;
    std::function<void(history::CareerId)> resume_;
    std::function<history::CareerId()> placeInPlay_;
    history::CareerId shown_ = history::CareerId::None;
    history::CareerId chosen_ = history::CareerId::None;  // picked in the hall of fame
    history::CareerId lastInPlay_ = history::CareerId::None;
    history::CareerId inPlayBefore_ = history::CareerId::None;  // at the last refresh
    bool stale_ = true;         // the whole book, read afresh when next shown
    bool careerBehind_ = true;  // "This Career" missed events while hidden
    bool fameBehind_ = true;    // the hall of fame missed events while hidden
    bool placed_ = false;
    QString notice_;  // told while the window is up, then forgotten

    QLabel* status_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    career_book::CareerPage* careerPage_ = nullptr;
    career_book::HallOfFamePage* fame_ = nullptr;
    OutlookPanel* outlook_ = nullptr;
    OutlookSource outlookSource_;
};

}  // namespace battenley::ui

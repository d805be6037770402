// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/career_book/career_book_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>

#include "ui/career_book/book_placement.h"
#include "ui/career_book/book_widgets.h"
#include "ui/career_book/career_book_text.h"
#include "ui/career_book/career_page.h"
#include "ui/career_book/hall_of_fame_model.h"
#include "ui/career_book/hall_of_fame_page.h"
#include "ui/career_book/milestones.h"
#include "ui/career_book/outlook_panel.h"
#include "ui/look/pictures.h"
#include "ui/shared/career_history.h"
#include "ui/shared/game_settings.h"
#include "ui/shared/text.h"

namespace battenley::ui {

using namespace career_book;
using history::CareerId;
using history::CareerSummary;

namespace {

// Where the book is kept between runs (book_placement.h), and the page.
const QString kGeometryKey = QString::fromLatin1(kBookGeometryKey);
const QString kPageKey = QStringLiteral("CareerBook/page");

}  // namespace

CareerBookWindow::CareerBookWindow(CareerHistory& history,
                                   std::function<history::CareerId()> placeInPlay, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history), placeInPlay_(std::move(placeInPlay))
{
    setObjectName(QStringLiteral("CareerBook"));
    setWindowTitle(QStringLiteral("Career Book"));
    setWindowIcon(ui::windowIcon());

    // Its own text is what a screen reader hears.
    status_ = new QLabel;
    status_->setObjectName(QLatin1String(kHistoryStatus));
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);
    status_->setMargin(8);
    status_->setAutoFillBackground(true);
    QPalette warning = status_->palette();
    warning.setColor(QPalette::Window, QColor(0xff, 0xf4, 0xce));
    warning.setColor(QPalette::WindowText, QColor(0x3d, 0x2c, 0x00));
    status_->setPalette(warning);
    status_->hide();

    careerPage_ = new CareerPage;
    outlook_ = new OutlookPanel;
    fame_ = new HallOfFamePage;
    fame_->setMilestoneSource([this](CareerId id) {
        history::HistoryStore& store = history_.store();
        const std::optional<CareerSummary> career = store.career(id);
        if (!career)
            return QString();
        const std::vector<history::MatchEntry> line = store.matches(id);
        return milestoneLines(milestonesOf(startOf(*career, line), line));
    });
    tabs_ = new QTabWidget;
    tabs_->addTab(careerPage_, QStringLiteral("&This Career"));
    // The outlook and the coach have a page of their own: beside the
    // charts neither had room to be read.
    tabs_->addTab(outlook_, QStringLiteral("&Your Outlook"));
    tabs_->addTab(fame_, QStringLiteral("&Hall Of Fame"));
    tabs_->setCurrentIndex(
        std::clamp(gameSettings().value(kPageKey, 0).toInt(), 0, tabs_->count() - 1));
    connect(tabs_, &QTabWidget::currentChanged, this, &CareerBookWindow::pageShown);
    connect(careerPage_, &CareerPage::backToCurrent, this, [this] { showCareer(CareerId::None); });
    connect(fame_, &HallOfFamePage::careerChosen, this, [this] {
        const CareerId id = fame_->selected();
        chosen_ = id == placeInPlay_() ? CareerId::None : id;
        careerBehind_ = true;
        if (tabs_->currentWidget() == careerPage_)
            refresh();
        else
            tabs_->setCurrentWidget(careerPage_);
    });

    connect(fame_, &HallOfFamePage::resumeRequested, this, [this] {
        const CareerId id = fame_->selected();
        if (!resume_ || id == CareerId::None)
            return;
        resume_(id);
        if (placeInPlay_() != id) {
            fame_->updateResume();
            return;
        }
        // The resumed career shows at once, followed as the one in play.
        chosen_ = CareerId::None;
        careerBehind_ = fameBehind_ = true;
        if (tabs_->currentWidget() == careerPage_)
            refresh();
        else
            tabs_->setCurrentWidget(careerPage_);
    });

    auto* closeBook = named(new QPushButton(QStringLiteral("Close")), kCloseBook);
    connect(closeBook, &QPushButton::clicked, this, &QWidget::close);
    for (const QKeySequence& key :
         {QKeySequence(QKeySequence::Close), QKeySequence(Qt::Key_Escape)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);

    // The window is never smaller than its pages can be used at.
    setLayout(column({status_, Growing{tabs_}, row({Stretch{}, closeBook})}));
}

CareerBookWindow::~CareerBookWindow()
{
    if (isVisible())
        remember();
}

OutlookPanel& CareerBookWindow::outlook() const { return *outlook_; }

QSize CareerBookWindow::preferredSize() { return kBookPreferredSize; }

bool CareerBookWindow::careerSideShown() const
{
    return tabs_->currentWidget() == careerPage_ || tabs_->currentWidget() == outlook_;
}

void CareerBookWindow::showOrRaise()
{
    if (!isVisible() && !placed_) {
        placed_ = true;
        place();
    }
    if (isVisible())
        raise();
    show();
    activateWindow();
}

void CareerBookWindow::showHallOfFame() { tabs_->setCurrentWidget(fame_); }

void CareerBookWindow::setResumer(std::function<void(CareerId)> resume)
{
    resume_ = std::move(resume);
    fame_->setResumeCheck([this](CareerId id) { return history_.store().checkResume(id); });
}

void CareerBookWindow::place()
{
    if (const QByteArray kept = gameSettings().value(kGeometryKey).toByteArray();
        !kept.isEmpty() && restoreGeometry(kept))
        return;
    // The game's windows, and the screen they are on. No window manager
    // places a window under a bare X server: the book places itself.
    QList<QRect> game;
    const QScreen* display = nullptr;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window == this || !window->isVisible() || window->windowType() == Qt::Popup
            || window->windowType() == Qt::ToolTip)
            continue;
        game << window->frameGeometry();
        if (!display)
            display = window->screen();
    }
    if (!display)
        display = QGuiApplication::primaryScreen();
    if (!display)
        return;
    const QRect at =
        placeBeside(display->availableGeometry(), game, kBookPreferredSize, minimumSizeHint());
    resize(at.size());
    move(at.topLeft());
}

void CareerBookWindow::remember() const
{
    QSettings kept = gameSettings();
    kept.setValue(kGeometryKey, saveGeometry());
    kept.setValue(kPageKey, tabs_->currentIndex());
}

void CareerBookWindow::showCareer(CareerId id)
{
    chosen_ = id == placeInPlay_() ? CareerId::None : id;
    careerBehind_ = true;
    refresh();
}

void CareerBookWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (stale_) {
        stale_ = false;
        careerBehind_ = fameBehind_ = true;
        refresh();
    }
}

void CareerBookWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    remember();
    // Nobody is looking: the estimate stops, and the next showing starts it again.
    outlook().cancel();
    // Told once: the next showing reads the history afresh without it.
    notice_.clear();
    stale_ = true;
}

void CareerBookWindow::pageShown()
{
    if (isVisible())
        remember();
    const bool behind = careerSideShown() ? careerBehind_ : fameBehind_;
    if (behind && isVisible())
        refresh();
}

void CareerBookWindow::refresh()
{
    // Heard even while hidden: the career in play that is no longer in play
    // (it ended, or another took its place) is the one to show next, ahead
    // of any career chosen in the hall of fame.
    const CareerId inPlay = placeInPlay_();
    const CareerId ended =
        inPlayBefore_ != inPlay && inPlay == CareerId::None ? inPlayBefore_ : CareerId::None;
    if (inPlayBefore_ != inPlay && inPlayBefore_ != CareerId::None)
        chosen_ = CareerId::None;
    inPlayBefore_ = inPlay;
    if (inPlay != CareerId::None)
        lastInPlay_ = inPlay;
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
    // A career that ends while the book is open shows its page, with its
    // ending and totals, whichever page was on show.
    if (ended != CareerId::None && !careerSideShown())
        if (const std::optional<CareerSummary> career = store.career(ended);
            career && HallOfFameModel::listed(*career)) {
            const QSignalBlocker quiet(tabs_);  // this refresh reads the page
            tabs_->setCurrentWidget(careerPage_);
            careerBehind_ = true;
        }

    // Only the page on show; the other notes it is behind. The outlook is
    // the career's: it follows with "This Career".
    if (careerSideShown()) {
        refreshCareer(store);
        fameBehind_ = true;
    } else {
        refreshHallOfFame(store);
        careerBehind_ = true;
    }
    // Reading may have failed too.
    showStatus(store);
}

void CareerBookWindow::refreshCareer(history::HistoryStore& store)
{
    const std::optional<CareerSummary> career = careerToShow(store);
    shown_ = career ? career->id : CareerId::None;
    careerPage_->follow(store, career, placeInPlay_());
    careerBehind_ = false;
    nameCareerTab(career);
    updateOutlook();
}

void CareerBookWindow::refreshHallOfFame(history::HistoryStore& store)
{
    const CareerId inPlay = placeInPlay_();
    if (fameBehind_) {
        fame_->setCareers(store.hallOfFame());
    } else {
        // Following play: only the careers play has touched.
        for (const CareerId id : {inPlay, lastInPlay_})
            if (id != CareerId::None)
                if (const std::optional<CareerSummary> career = store.career(id))
                    fame_->update(*career);
    }
    fame_->setInPlay(inPlay);
    fame_->updateResume();
    fameBehind_ = false;
}

void CareerBookWindow::setOutlookSource(OutlookSource source)
{
    outlookSource_ = std::move(source);
    if (isVisible())
        updateOutlook();
}

void CareerBookWindow::setOutlookCareers(std::int64_t careers) { outlook().setCareers(careers); }

void CareerBookWindow::updateOutlook()
{
    const CareerId inPlay = placeInPlay_();
    std::optional<OutlookRequest> request =
        inPlay != CareerId::None && shown_ == inPlay && outlookSource_ ? outlookSource_()
                                                                       : std::nullopt;
    if (request)
        outlook().estimate(std::move(*request));
    else
        outlook().showInPlayOnly();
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

std::optional<CareerSummary> CareerBookWindow::careerToShow(history::HistoryStore& store)
{
    const auto listed = [&](CareerId id) -> std::optional<CareerSummary> {
        if (id == CareerId::None)
            return std::nullopt;
        std::optional<CareerSummary> career = store.career(id);
        if (career && !HallOfFameModel::listed(*career))
            career.reset();
        return career;
    };
    if (std::optional<CareerSummary> chosen = listed(chosen_))
        return chosen;
    chosen_ = CareerId::None;
    // The career in play, or the one last in play (which may just have
    // ended), or the one on show.
    for (const CareerId id : {lastInPlay_, shown_})
        if (std::optional<CareerSummary> career = listed(id))
            return career;
    // Otherwise the latest career listed.
    std::optional<CareerSummary> latest;
    for (const CareerSummary& career : store.hallOfFame())
        if (HallOfFameModel::listed(career) && (!latest || career.id > latest->id))
            latest = career;
    return latest;
}

void CareerBookWindow::nameCareerTab(const std::optional<CareerSummary>& career)
{
    QString title = QStringLiteral("&This Career");
    if (career && career->id != placeInPlay_())
        title =
            QStringLiteral("&The Career of %1")
                .arg(toQString(career->home.name).replace(QLatin1Char('&'), QStringLiteral("&&")));
    tabs_->setTabText(tabs_->indexOf(careerPage_), title);
}

}  // namespace battenley::ui

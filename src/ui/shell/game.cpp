// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/game.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <optional>

#include "core/checked.h"
#include "match/press.h"
#include "save/saved_game.h"
#include "ui/career_book/book_placement.h"
#include "ui/career_book/career_book_window.h"
#include "ui/look/pictures.h"
#include "ui/shell/saved_games.h"
#include "ui/shell/screens_player_view.h"

namespace battenley::ui {

namespace {

// Runs an action once a window is on screen: after the event loop has
// handled its first exposure, which draws it.
class AfterExposed : public QObject {
public:
    AfterExposed(QWindow& window, std::function<void()> action)
        : QObject(&window), action_(std::move(action))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::move(action_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

Game::Game(GameServices services)
    : services_(std::move(services)),
      session_(services_.historyPath.isEmpty() ? CareerHistory::defaultPath()
                                               : services_.historyPath,
               [this](const char* what) { reportCareerError(what); }),
      places_(services_.copy)
{
    services_.dialogs.placeBoxesBy([this] { return places_.boxCentre(); });
    connect(&session_, &CareerSession::recorded, this, &Game::historyRecorded);
    // The menu's Continue names the career left last, which any event may
    // change.
    connect(this, &Game::historyRecorded, this, [this] {
        if (MenuScreen* menu = find<MenuScreen>(); menu && menu->isVisible())
            menu->showLatestLeft();
    });
}

Game::~Game()
{
    places_.keep();
    services_.dialogs.placeBoxesBy({});
    careerBook_.reset();
    std::apply([](auto&... slot) { (slot.reset(), ...); }, screens_);
    for (const QPointer<QWidget>& closed : closing_)
        delete closed.data();
}

void Game::start()
{
    services_.random.reseedFromClock();
    afterSplashDrawn(show<SplashScreen>());
}

// The splash's full icon, the fonts and the history (which checks its file)
// take a moment: the splash goes up first, and they are done while it stays up.
// Anything that needs them sooner loads or opens them itself.
void Game::afterSplashDrawn(QWidget& splash)
{
    const QPointer<QWidget> shown(&splash);
    const auto open = [this, shown] {
        emit splashOnScreen();
        // The icon at every size, as every other window has it.
        if (shown)
            shown->setWindowIcon(windowIcon());
        loadGameFonts();
        session_.history().open();
    };
    QWindow* window = splash.windowHandle();
    // Some platforms expose a window within show() itself.
    if (window && !window->isExposed())
        new AfterExposed(*window, open);
    else
        QTimer::singleShot(0, this, open);
}

void Game::exitGame()
{
    // The career in play is left, to be resumed from the book.
    if (inPlay())
        session_.leave();
    std::apply([this](auto&... slot) { (this->discardSlot(slot), ...); }, screens_);
    if (careerBook_)
        careerBook_->hide();
    services_.endProgram();
}

void Game::showCareerBook()
{
    if (!careerBook_) {
        careerBook_ = std::make_unique<CareerBookWindow>(session_.history(),
                                                         [this] { return placeInPlay(); });
        connect(this, &Game::historyRecorded, careerBook_.get(), &CareerBookWindow::refresh);
        careerBook_->setOutlookCareers(outlookCareers_);
        careerBook_->setResumer([this](history::CareerId id) { resumeCareer(id); });
        // A copy of what the next press would start from; nothing is created.
        careerBook_->setOutlookSource([this]() -> std::optional<OutlookRequest> {
            const CareerInPlay* playing = career();
            if (!playing)
                return std::nullopt;
            OutlookRequest request;
            request.record = playing->record();
            request.home = playing->home();
            request.thousandRunBonusGiven = playing->run().thousandRunBonusGiven;
            return request;
        });
    }
    if (!careerBook_->isVisible() && !bookShown_)
        makeRoomForBook();
    bookShown_ = true;
    // Between careers there is no career to show: the book opens on the
    // hall of fame, where one can be resumed.
    if (!career() && !careerBook_->isVisible())
        careerBook_->showHallOfFame();
    careerBook_->showOrRaise();
}

void Game::makeRoomForBook()
{
    if (career_book::bookPlaceKept())
        return;
    QWidget* game = nullptr;
    if (shownScreen<StatisticsScreen>())
        game = find<StatisticsScreen>();
    else if (shownScreen<MenuScreen>())
        game = find<MenuScreen>();
    if (!game)
        return;
    const QRect frame = game->frameGeometry();
    const std::optional<QRect> area = freeAreaUnder(frame);
    if (!area)
        return;
    if (const std::optional<QPoint> moved = career_book::roomForBook(
            *area, frame, career_book::kBookPreferredSize, careerBook_->minimumSizeHint()))
        game->move(*moved);
}

void Game::setOutlookCareers(std::int64_t careers)
{
    outlookCareers_ = careers;
    if (careerBook_)
        careerBook_->setOutlookCareers(careers);
}

void Game::playMatch()
{
    ScreensPlayerView view(*this);
    session_.playMatch(services_.random, view);
}

void Game::answerBookieOffer()
{
    ScreensPlayerView view(*this);
    session_.answerBookieOffer(services_.random, view);
}

const CareerInPlay& Game::careerOrNew()
{
    screen<StatisticsScreen>();
    return session_.career();
}

HomeDetails Game::typedDetails() { return screen<DetailsScreen>().details(); }

void Game::saveGame() { ui::saveGame(*this); }

void Game::resumeCareer(history::CareerId id) { ui::resumeCareer(*this, id); }

void Game::loadGame() { ui::loadGame(*this); }

void Game::showScreen(ScreenId screen)
{
    Screens::forId(screen, [this]<class S>(std::type_identity<S>) { show<S>(); });
}

void Game::hideScreen(ScreenId screen)
{
    Screens::forId(screen, [this]<class S>(std::type_identity<S>) { hide<S>(); });
}

void Game::closeScreen(ScreenId screen)
{
    Screens::forId(screen, [this]<class S>(std::type_identity<S>) { close<S>(); });
}

void Game::reportCareerError(const char* what) { tell(services_.dialogs, what, kErrorTitle); }

void Game::discard(QWidget* screen)
{
    screen->hide();
    screen->deleteLater();
    closing_.erase(std::remove_if(closing_.begin(), closing_.end(),
                                  [](const QPointer<QWidget>& closed) { return closed.isNull(); }),
                   closing_.end());
    closing_.emplace_back(screen);
}

}  // namespace battenley::ui

#include "ui/shell/game.h"

#include <algorithm>

#include "core/checked.h"
#include "match/press.h"
#include "save/saved_game.h"
#include "ui/screens/about_screen.h"
#include "ui/screens/bat_store_screen.h"
#include "ui/screens/club_offer_screen.h"
#include "ui/screens/details_screen.h"
#include "ui/screens/introduction_screen.h"
#include "ui/screens/match_report_screen.h"
#include "ui/screens/menu_screen.h"
#include "ui/screens/practice_screen.h"
#include "ui/screens/splash_screen.h"
#include "ui/screens/statistics_screen.h"
#include "ui/screens/title_screen.h"
#include "ui/shell/screens_player_view.h"

namespace battenley::ui {

Game::Game(GameServices services) : services_(std::move(services)) {}

Game::~Game()
{
    std::apply([](auto&... slot) { (slot.reset(), ...); }, screens_);
    for (const QPointer<QWidget>& closed : closing_)
        delete closed.data();
}

void Game::start()
{
    services_.random.reseedFromClock();
    show<SplashScreen>();
}

void Game::exitGame()
{
    std::apply([this](auto&... slot) { (this->discardSlot(slot), ...); }, screens_);
    services_.endProgram();
}

void Game::playMatch()
{
    StatisticsScreen* data = find<StatisticsScreen>();
    if (!data)
        return;
    // The details as typed (or loaded) name the teams of a promotion.
    const HomeDetails home = screen<DetailsScreen>().details();
    ScreensPlayerView view(*this);
    PressContext context{services_.random, view, home, run_};
    try {
        playNextMatch(data->record(), context);
    } catch (const CareerDataError& error) {
        reportCareerError(error.what());
    }
    if (StatisticsScreen* still = find<StatisticsScreen>())
        still->showRecord();
}

void Game::reportCareerError(const char* what)
{
    tell(services_.dialogs, what, kErrorTitle);
}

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

#include "ui/shell/game.h"

#include <algorithm>

#include "core/checked.h"
#include "match/press.h"
#include "save/saved_game.h"
#include "ui/screens/frmAbout.h"
#include "ui/screens/frmBat.h"
#include "ui/screens/frmClub.h"
#include "ui/screens/frmMtch.h"
#include "ui/screens/frmPrac.h"
#include "ui/screens/frmTitle.h"
#include "ui/screens/frmdata.h"
#include "ui/screens/frminfo.h"
#include "ui/screens/frmmenu.h"
#include "ui/screens/frmstart.h"
#include "ui/screens/frmvideo.h"
#include "ui/shell/press_screens.h"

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
    show<frmvideo>();
}

void Game::exitGame()
{
    std::apply([this](auto&... slot) { (this->discardSlot(slot), ...); }, screens_);
    services_.endProgram();
}

void Game::playMatch()
{
    frmdata* data = find<frmdata>();
    if (!data)
        return;
    // The details as typed (or loaded) name the teams of a promotion.
    const HomeDetails home = screen<frmstart>().details();
    PressScreens screens(*this);
    PressContext context{services_.random, screens, home, run_};
    try {
        playNextMatch(data->record(), context);
    } catch (const CareerDataError& error) {
        reportCareerError(error.what());
    }
    if (frmdata* still = find<frmdata>())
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

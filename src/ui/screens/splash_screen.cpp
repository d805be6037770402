#include "ui/screens/splash_screen.h"

#include "ui/designs/splash_design.h"
#include "ui/screens/title_screen.h"
#include "ui/shell/game.h"

namespace battenley::ui {

SplashScreen::SplashScreen(Game& game) : Screen(game, splash_design::window)
{
    bind(Image1, "Image1");
    Timer1 = splash_design::splashTimer.in(*this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(kSplashMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &SplashScreen::Timer1_Timer);
    Timer1->start();
}

void SplashScreen::Timer1_Timer()
{
    Timer1->stop();
    game().close<SplashScreen>();
    game().show<TitleScreen>();
}

}  // namespace battenley::ui

#include "ui/screens/splash_screen.h"

#include "ui/designs/designs.h"
#include "ui/screens/title_screen.h"
#include "ui/shell/game.h"

namespace battenley::ui {

SplashScreen::SplashScreen(Game& game) : Screen(game, kFrmvideoDesign)
{
    bind(Image1, "Image1");
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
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

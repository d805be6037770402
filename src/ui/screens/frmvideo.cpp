/*
 * Runs a splash screen that a single-shot timer, started in the constructor, replaces with the
 * title after kSplashMilliseconds.
 */
#include "ui/screens/frmvideo.h"

#include "ui/designs/designs.h"
#include "ui/screens/frmTitle.h"
#include "ui/shell/game.h"

namespace battenley::ui {

frmvideo::frmvideo(Game& game) : Screen(game, kFrmvideoDesign)
{
    bind(Image1, "Image1");
    // Parented to the screen, so Qt deletes the timer along with it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(kSplashMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &frmvideo::Timer1_Timer);
    Timer1->start();
}

void frmvideo::Timer1_Timer()
{
    Timer1->stop();
    game().close<frmvideo>();
    game().show<frmTitle>();
}

}  // namespace battenley::ui

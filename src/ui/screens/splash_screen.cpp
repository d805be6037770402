// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screens/splash_screen.h"

#include "ui/designs/splash_design.h"

namespace battenley::ui {

SplashScreen::SplashScreen(ScreenHost& host)
    : Screen(host, kId, kDesign), splashTimer_(control(splash_design::splashTimer))
{
    // The timer comes from the design. Here it is set to fire once, kSplashMilliseconds after
    // construction, and then move on to the title.
    splashTimer_->setSingleShot(true);
    splashTimer_->setInterval(kSplashMilliseconds);
    connect(splashTimer_, &QTimer::timeout, this, &SplashScreen::moveOnToTitle);
    splashTimer_->start();
}

void SplashScreen::moveOnToTitle()
{
    splashTimer_->stop();
    // The splash is closed, not hidden, before the title shows.
    leaveFor(ScreenId::Title);
}

}  // namespace battenley::ui

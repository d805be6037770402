// SPDX-License-Identifier: GPL-3.0-or-later
// The splash: the maker's picture for two seconds, then the title screen.
#pragma once

#include <QTimer>

#include "ui/designs/splash_design.h"
#include "ui/screens/screen.h"

namespace battenley::ui {

class SplashScreen : public Screen {
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Splash;
    static constexpr const WindowDesign& kDesign = splash_design::window;

    static constexpr int kSplashMilliseconds = 2000;

    // Sets the splash timer going.
    explicit SplashScreen(ScreenHost& host);

protected:
    // The splash has no close box; the timer moves the game on.
    void closeBoxPressed() override { }

private:
    void moveOnToTitle();

    QTimer* splashTimer_;
};

}  // namespace battenley::ui

// The splash: the maker's picture for two seconds, then the title screen.
#pragma once

#include <QLabel>
#include <QTimer>

#include "ui/screens/screen.h"

namespace battenley::ui {

class SplashScreen : public Screen {
    Q_OBJECT
public:
    static constexpr int kSplashMilliseconds = 2000;

    explicit SplashScreen(Game& game);

    QLabel* Image1 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    // The splash has no close box; the timer moves the game on.
    void closeBoxPressed() override {}

private:
    void Timer1_Timer();
};

}  // namespace battenley::ui

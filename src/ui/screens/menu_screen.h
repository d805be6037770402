// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: the resting point between careers.
#pragma once

#include "ui/screens/screen.h"

namespace battenley::ui {

class MenuScreen : public Screen {
    Q_OBJECT
public:
    explicit MenuScreen(ScreenHost& host);

protected:
    void closeBoxPressed() override;

private:
    void newGame();
    void loadSavedGame();
    void exitGame();
    void openCareerBook();
};

}  // namespace battenley::ui

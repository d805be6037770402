// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: the resting point between careers.
#pragma once

#include <QPushButton>

#include "ui/designs/menu_design.h"
#include "ui/screens/screen.h"

namespace battenley::ui {

class MenuScreen : public Screen {
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Menu;
    static constexpr const WindowDesign& kDesign = menu_design::window;

    explicit MenuScreen(ScreenHost& host);

    // Continue names the career it would carry on, or says why there is
    // none; the shell calls this when the history changes.
    void showLatestLeft();

protected:
    void closeBoxPressed() override;
    void showEvent(QShowEvent* event) override;

private:
    void newGame();
    void loadSavedGame();
    void exitGame();
    void openCareerBook();
    void continueCareer();

    QPushButton* continue_;
};

}  // namespace battenley::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen.
#pragma once

#include "ui/designs/title_design.h"
#include "ui/screens/screen.h"

namespace battenley::ui {

// The screen after the splash. Its one button leads on to the introduction, and its close box ends
// the game.
class TitleScreen : public Screen {
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Title;
    static constexpr const WindowDesign& kDesign = title_design::window;

    explicit TitleScreen(ScreenHost& host);

protected:
    void closeBoxPressed() override;

private:
    void proceed();
};

}  // namespace battenley::ui

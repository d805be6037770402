// SPDX-License-Identifier: GPL-3.0-or-later
// The introduction: story, aims and rules, read once per run.
#pragma once

#include "ui/designs/introduction_design.h"
#include "ui/screens/screen.h"

namespace battenley::ui {

class IntroductionScreen : public Screen {
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Introduction;
    static constexpr const WindowDesign& kDesign = introduction_design::window;

    explicit IntroductionScreen(ScreenHost& host);

protected:
    void closeBoxPressed() override;

private:
    void proceed();
};

}  // namespace battenley::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// The introduction: story, aims and rules, read once per run.
#pragma once

#include "ui/screens/screen.h"

namespace battenley::ui {

class IntroductionScreen : public Screen {
    Q_OBJECT
public:
    explicit IntroductionScreen(ScreenHost& host);

protected:
    void closeBoxPressed() override;

private:
    void proceed();
};

}  // namespace battenley::ui

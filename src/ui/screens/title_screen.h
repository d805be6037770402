// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen.
#pragma once

#include "ui/screens/screen.h"

namespace battenley::ui {

class TitleScreen : public Screen {
    Q_OBJECT
public:
    explicit TitleScreen(ScreenHost& host);

protected:
    void closeBoxPressed() override;

private:
    void proceed();
};

}  // namespace battenley::ui

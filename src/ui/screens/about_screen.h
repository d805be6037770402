// SPDX-License-Identifier: GPL-3.0-or-later
// The About screen: title, credits, the maker's addresses and the
// system-information tool.
#pragma once

#include "ui/designs/about_design.h"
#include "ui/screens/screen.h"

namespace battenley::ui {

class AboutScreen : public Screen {
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::About;
    static constexpr const WindowDesign& kDesign = about_design::window;

    explicit AboutScreen(ScreenHost& host);

protected:
    void closeBoxPressed() override;

private:
    // Starts the system-information tool, or says that there is none.
    void startSystemInformation();
    void closeAbout();
};

}  // namespace battenley::ui

#include "ui/screens/about_screen.h"

#include "ui/designs/about_design.h"
#include "ui/shell/game.h"

namespace battenley::ui {

AboutScreen::AboutScreen(Game& game) : Screen(game, about_design::window)
{
    bind(Picture1, "Picture1");
    bind(lblTitle, "lblTitle");
    bind(lblDescription, "lblDescription");
    bind(Label1, "Label1");
    bind(Label3, "Label3");
    bind(cmdOK, "cmdOK");
    bind(cmdSysInfo, "cmdSysInfo");
    bind(Frame1, "Frame1");
    bind(Image1, "Image1");
    bind(Label2, "Label2");
    bind(Label6, "Label6");
    bind(Line1, "Line1");
    bind(Line2, "Line2");
    connect(cmdOK, &QPushButton::clicked, this, &AboutScreen::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutScreen::cmdSysInfo_Click);
}

void AboutScreen::StartSysInfo()
{
    if (!game().startSystemInformation())
        tell(game().dialogs(), "System Information Is Unavailable At This Time");
}

void AboutScreen::cmdOK_Click()
{
    game().close<AboutScreen>();
}

void AboutScreen::cmdSysInfo_Click()
{
    StartSysInfo();
}

void AboutScreen::closeBoxPressed()
{
    cmdOK_Click();
}

}  // namespace battenley::ui

#include "ui/shell/press_screens.h"

#include "ui/screens/frmBat.h"
#include "ui/screens/frmMtch.h"
#include "ui/screens/frmdata.h"
#include "ui/screens/frmmenu.h"
#include "ui/shell/game.h"
#include "ui/shell/text.h"

namespace battenley::ui {

Answer PressScreens::showMessage(const Message& message)
{
    if (frmdata* data = game_.find<frmdata>())
        data->showRecord();
    return game_.dialogs().message(message);
}

void PressScreens::setReportMessage(std::string_view text)
{
    game_.screen<frmMtch>().Label3->setText(toQString(text));
}

void PressScreens::setReportScore(std::string_view text)
{
    game_.screen<frmMtch>().Text1->setText(toQString(text));
}

void PressScreens::setReportCatches(std::string_view text)
{
    game_.screen<frmMtch>().Text2->setText(toQString(text));
}

void PressScreens::showReport()
{
    game_.show<frmMtch>();
}

void PressScreens::hideReport()
{
    game_.hide<frmMtch>();
}

void PressScreens::openBatStore()
{
    SpendingScreen::open<frmBat>(game_);
}

void PressScreens::hideBatStore()
{
    game_.hide<frmBat>();
}

void PressScreens::hideStatistics()
{
    if (frmdata* data = game_.find<frmdata>()) {
        data->showRecord();
        data->hide();
    }
}

void PressScreens::closeStatistics()
{
    game_.close<frmdata>();
}

void PressScreens::showMenu()
{
    game_.show<frmmenu>();
}

}  // namespace battenley::ui

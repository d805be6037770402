// The About screen: title, credits, the maker's addresses and the
// system-information tool.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/screens/screen.h"

namespace battenley::ui {

class AboutScreen : public Screen {
    Q_OBJECT
public:
    explicit AboutScreen(Game& game);

    // Starts the system-information tool, or says that there is none.
    void StartSysInfo();

    QLabel* Picture1 = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    QFrame* Frame1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    QWidget* Line1 = nullptr;
    QWidget* Line2 = nullptr;

protected:
    void closeBoxPressed() override;

private:
    void cmdOK_Click();
    void cmdSysInfo_Click();
};

}  // namespace battenley::ui

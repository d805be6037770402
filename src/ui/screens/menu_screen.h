// The main menu: the resting point between careers.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "ui/screens/screen.h"

namespace battenley::ui {

class MenuScreen : public Screen {
    Q_OBJECT
public:
    explicit MenuScreen(Game& game);

    QPushButton* cmNew = nullptr;
    QPushButton* cmLoad = nullptr;
    QPushButton* cmExit = nullptr;
    QLabel* Label14 = nullptr;

protected:
    void closeBoxPressed() override;

private:
    void cmNew_Click();
    void cmLoad_Click();
    void cmExit_Click();
};

}  // namespace battenley::ui

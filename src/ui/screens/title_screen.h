// The title screen.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "ui/screens/screen.h"

namespace battenley::ui {

class TitleScreen : public Screen {
    Q_OBJECT
public:
    explicit TitleScreen(Game& game);

    QPushButton* Command1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Picture1 = nullptr;

protected:
    void closeBoxPressed() override;

private:
    void Command1_Click();
};

}  // namespace battenley::ui

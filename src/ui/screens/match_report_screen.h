// The match report: the score, the catches and the skill news of a match.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/screens/screen.h"

namespace battenley::ui {

class MatchReportScreen : public Screen {
    Q_OBJECT
public:
    explicit MatchReportScreen(Game& game);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    void closeBoxPressed() override;

private:
    void Command1_Click();
};

}  // namespace battenley::ui

// The introduction: story, aims and rules, read once per run.
#pragma once

#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/screens/screen.h"

namespace battenley::ui {

class IntroductionScreen : public Screen {
    Q_OBJECT
public:
    explicit IntroductionScreen(Game& game);

    QPushButton* Command1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;

protected:
    void closeBoxPressed() override;

private:
    void Command1_Click();
};

}  // namespace battenley::ui

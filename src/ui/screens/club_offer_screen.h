// The club offer of a new career, drawn once per run.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "ui/screens/screen.h"

namespace battenley::ui {

class ClubOfferScreen : public Screen {
    Q_OBJECT
public:
    // Reseeds the generator and draws the club.
    explicit ClubOfferScreen(Game& game);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    void closeBoxPressed() override;

private:
    void Command1_Click();
};

}  // namespace battenley::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// The club offer of a new career, drawn once per run.
#pragma once

#include <QLabel>

#include "ui/screens/screen.h"

namespace battenley::ui {

class ClubOfferScreen : public Screen {
    Q_OBJECT
public:
    // Reseeds the generator and draws the club.
    explicit ClubOfferScreen(ScreenHost& host);

protected:
    void closeBoxPressed() override;

private:
    void acceptClub();

    QLabel* clubLabel_;
};

}  // namespace battenley::ui

// SPDX-License-Identifier: GPL-3.0-or-later
// What every screen test class shares: the game's fonts and the test mode
// of the standard paths set up once, and for each test function a whole
// game and an empty folder of its own (which also holds the game's
// settings), discarded after it.
#pragma once

#include <QObject>

#include <memory>

#include "support/game_in_folder.h"

namespace battenley::ui::testing {

class ScreenTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<GameInFolder> f;

private slots:
    void initTestCase();
    void init();
    void cleanup();
};

}  // namespace battenley::ui::testing

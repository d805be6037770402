// SPDX-License-Identifier: GPL-3.0-or-later
// What every screen test class shares: the game's fonts and the test mode
// of the standard paths set up once, and for each test function a whole
// game and an empty folder of its own, and an empty folder for the game's
// settings (kept for the whole test, even when it makes a new game), all
// discarded after it.
#pragma once

#include <QObject>

#include <memory>

#include "support/game_in_folder.h"

namespace battenley::ui::testing {

class ScreenTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<GameInFolder> f;
    std::unique_ptr<QTemporaryDir> settingsFolder;

private slots:
    void initTestCase();
    void init();
    void cleanup();
};

}  // namespace battenley::ui::testing

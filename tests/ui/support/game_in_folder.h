// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game and an empty folder of its own, for tests that save and load.
#pragma once

#include <QTemporaryDir>

#include "support/game_fixture.h"

namespace battenley::ui::testing {

struct GameInFolder : GameFixture {
    using GameFixture::GameFixture;

    QTemporaryDir folder;

    QString inFolder(const QString& name) const { return folder.filePath(name); }
};

}  // namespace battenley::ui::testing

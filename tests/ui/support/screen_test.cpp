// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/screen_test.h"

#include <QSettings>
#include <QtTest>

namespace battenley::ui::testing {

void ScreenTest::initTestCase() { prepareScreenTests(); }

void ScreenTest::init()
{
    // The game's settings (where the Career Book was left) in the test's own
    // folder: each test starts from none, and never sees the player's.
    settingsFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(settingsFolder->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder->path());
    f = std::make_unique<GameInFolder>();
    QVERIFY(f->folder.isValid());
}

void ScreenTest::cleanup()
{
    f.reset();
    settingsFolder.reset();
}

}  // namespace battenley::ui::testing

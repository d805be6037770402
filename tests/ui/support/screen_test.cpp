// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/screen_test.h"

#include <QtTest>

namespace battenley::ui::testing {

void ScreenTest::initTestCase() { prepareScreenTests(); }

void ScreenTest::init()
{
    f = std::make_unique<GameInFolder>();
    QVERIFY(f->folder.isValid());
}

void ScreenTest::cleanup() { f.reset(); }

}  // namespace battenley::ui::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// The look tests paint and measure text, so they run inside a Qt application
// with the game's fonts loaded, as the game does.
#include "ui/look/fonts.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no platform: keep discovery working without a display.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    battenley::ui::loadGameFonts();
    return RUN_ALL_TESTS();
}

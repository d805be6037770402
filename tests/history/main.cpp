// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest with a Qt application, which Qt's SQL drivers are found
// through.
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// screen_children: the child programs of the screen tests, each a whole
// game on the offscreen platform.
#include <QApplication>

#include <array>

#include "children.h"
#include "support/child_main.h"
#include "support/game_fixture.h"

namespace battenley::testing {
namespace {

using namespace battenley::ui::testing;

constexpr std::array<ChildRole, 4> kRoles = {{
    {kSavingRole, "FILE old|new|again", 2, &saveThroughTheGame},
    {kSavingCareerRole, "HISTORY FOLDER", 2, &saveCareerUntilKilled},
    {kResumingCareerRole, "HISTORY SEED", 2, &playCareersUntilKilled},
    {kBoxedMatchRole, "FOLDER MATCH BOX", 3, &waitAtBox},
}};

std::unique_ptr<QCoreApplication> application(int& argc, char** argv)
{
    auto app = std::make_unique<QApplication>(argc, argv);
    prepareScreenTests();
    return app;
}

}  // namespace

const ChildProgram kChildProgram{&application, kRoles};

}  // namespace battenley::testing

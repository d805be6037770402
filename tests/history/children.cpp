// SPDX-License-Identifier: GPL-3.0-or-later
// history_children: the child programs of the history's tests, without a
// window system.
#include <array>

#include "children.h"
#include "support/child_main.h"

namespace battenley::testing {
namespace {

using namespace battenley::history::testing;

constexpr std::array<ChildRole, 2> kRoles = {{
    {kRecordingRole, "FILE SEED", 2, &recordUntilKilled},
    {kCopyRole, "FILE SEED", 2, &copyOnCommand},
}};

std::unique_ptr<QCoreApplication> application(int& argc, char** argv)
{
    return std::make_unique<QCoreApplication>(argc, argv);
}

}  // namespace

const ChildProgram kChildProgram{&application, kRoles};

}  // namespace battenley::testing

// SPDX-License-Identifier: GPL-3.0-or-later
#include <QString>

#include <cstdio>

#include "support/child_main.h"

using battenley::testing::ChildRole;
using battenley::testing::kChildProgram;

namespace {

// Prints the role's usage line to stderr and returns kWrongArguments, so every caller can return
// its result as the exit code.
int usage(const QString& program, const ChildRole& role)
{
    std::fprintf(stderr, "usage: %s %s %s\n", qPrintable(program), role.name, role.arguments);
    return battenley::testing::kWrongArguments;
}

}  // namespace

int main(int argc, char* argv[])
{
    const auto application = kChildProgram.application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString program = args.value(0);
    // The first role whose name equals the first argument is played. A wrong number of remaining
    // arguments, or a role that rejects them, prints that role's usage.
    for (const ChildRole& role : kChildProgram.roles) {
        if (args.value(1) != QLatin1String(role.name))
            continue;
        if (args.size() - 2 != role.count)
            return usage(program, role);
        const int exit = role.play(args.mid(2));
        return exit == battenley::testing::kWrongArguments ? usage(program, role) : exit;
    }
    // Reached when no role is named: every role's usage line is printed.
    for (const ChildRole& role : kChildProgram.roles)
        usage(program, role);
    return battenley::testing::kWrongArguments;
}

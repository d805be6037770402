// SPDX-License-Identifier: GPL-3.0-or-later
// The programs the killed-process tests start, and often kill: each is one
// program per kind of application, playing the role its first argument
// names.
//
//   PROGRAM ROLE ARGUMENT...
//
// child_main.cpp is their one main: it makes the application, finds the
// role and checks its arguments are all there. A program links it and
// defines kChildProgram; a new child is a function and a row of its roles.
#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <memory>
#include <span>

namespace battenley::testing {

// What a role returns when its arguments are not ones it can take: the
// program then says how it is called.
inline constexpr int kWrongArguments = 2;

struct ChildRole {
    const char* name;       // the program's first argument
    const char* arguments;  // the rest, as the usage line names them
    int count;              // how many of them there are
    // Plays the role with its own arguments (the ones after its name);
    // the program's exit code.
    int (*play)(const QStringList& arguments);
};

struct ChildProgram {
    // The application the roles run in, made before anything else.
    std::unique_ptr<QCoreApplication> (*application)(int& argc, char** argv);
    std::span<const ChildRole> roles;
};

// Defined by each child program.
extern const ChildProgram kChildProgram;

}  // namespace battenley::testing

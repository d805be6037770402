// SPDX-License-Identifier: GPL-3.0-or-later
// The child programs of the history's tests: roles of history_children
// (support/child_main.h), each named as the tests start it.
#pragma once

#include <QStringList>

namespace battenley::history::testing {

// Plays careers and records them until killed (history_child.cpp).
inline constexpr char kRecordingRole[] = "recording";
int recordUntilKilled(const QStringList& arguments);

// One copy of the game, told what to do on its standard input
// (copy_child.cpp).
inline constexpr char kCopyRole[] = "copy";
int copyOnCommand(const QStringList& arguments);

}  // namespace battenley::history::testing

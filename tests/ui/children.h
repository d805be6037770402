// SPDX-License-Identifier: GPL-3.0-or-later
// The child programs of the screen tests, each a whole game the test kills
// part way through: roles of screen_children (support/child_main.h), each
// named as the tests start it.
#pragma once

#include <QStringList>

namespace battenley::ui::testing {

// Saves a career through "Save Game" (saving_child.cpp).
inline constexpr char kSavingRole[] = "saving";
int saveThroughTheGame(const QStringList& arguments);

// Saves a career whose history is kept, again and again
// (saving_career_child.cpp).
inline constexpr char kSavingCareerRole[] = "saving-career";
int saveCareerUntilKilled(const QStringList& arguments);

// Plays careers by the real rules as fast as it can
// (resuming_career_child.cpp).
inline constexpr char kResumingCareerRole[] = "resuming-career";
int playCareersUntilKilled(const QStringList& arguments);

// Plays one of the boxed matches and waits at one of its boxes
// (boxed_match_child.cpp).
inline constexpr char kBoxedMatchRole[] = "boxed-match";
int waitAtBox(const QStringList& arguments);

}  // namespace battenley::ui::testing

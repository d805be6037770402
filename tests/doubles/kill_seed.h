// SPDX-License-Identifier: GPL-3.0-or-later
// The seed of the tests that kill a child process at random moments: fixed,
// so that a failing run can be repeated, unless BATTENLEY_KILL_SEED gives
// another.
#pragma once

#include <QString>
#include <QtGlobal>

namespace battenley::testing {

inline unsigned killSeed()
{
    bool given = false;
    const unsigned seed = qEnvironmentVariable("BATTENLEY_KILL_SEED").toUInt(&given);
    return given ? seed : 20261213u;
}

}  // namespace battenley::testing

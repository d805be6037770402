// SPDX-License-Identifier: GPL-3.0-or-later
// The outlook's usual subject: twenty matches into the city team, ahead of
// the promotion to the state team. Tests add the name and the money.
#pragma once

#include "doubles/record_builder.h"

namespace battenley::testing {

inline RecordBuilder cityPlayer()
{
    return RecordBuilder()
        .teamName("Pune")
        .average("33.45")
        .matches(20)
        .totalRuns(669)
        .skill("41")
        .salary("2000")
        .rating("12")
        .highScore("104")
        .bat("60")
        .atLevel(1);
}

}  // namespace battenley::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// A player view that shows nothing and accepts every box; tests and
// benchmarks override what they want to watch.
#pragma once

#include "match/screenless_player_view.h"

namespace battenley::testing {

class QuietPlayerView : public ScreenlessPlayerView {
public:
    Answer showMessage(const Message&) override { return Answer::Ok; }
};

}  // namespace battenley::testing

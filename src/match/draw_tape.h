// SPDX-License-Identifier: GPL-3.0-or-later
// Draws taken once from the game's generator and given again in the same
// order: a match rehearsed out of sight is then played for the player from
// the very same chance.
#pragma once

#include <cstddef>
#include <vector>

#include "core/random.h"

namespace battenley {

class DrawTape final : public RandomSource {
public:
    explicit DrawTape(RandomSource& source) : source_(source) { }

    // Takes from the source while recording; gives back what was recorded
    // once replay() has been called. A replay asks the same questions in the
    // same order, so each kind of draw keeps its own tape.
    float draw(float argument = 1.0f) override;
    int drawBelow(int n) override;
    void reseedFromClock() override;

    // From here on, the recorded draws again from the first.
    void replay();

private:
    RandomSource& source_;
    bool replaying_ = false;
    std::vector<float> draws_;
    std::vector<int> wholeDraws_;
    std::size_t nextDraw_ = 0;
    std::size_t nextWholeDraw_ = 0;
};

}  // namespace battenley

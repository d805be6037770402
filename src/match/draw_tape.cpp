// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/draw_tape.h"

#include <stdexcept>

namespace battenley {
namespace {

template <class T>
T replayed(const std::vector<T>& tape, std::size_t& next)
{
    // A replay that asks for more than was drawn is not the same match.
    if (next >= tape.size())
        throw std::logic_error("a replayed match drew more than its rehearsal");
    return tape[next++];
}

}  // namespace

float DrawTape::draw(float argument)
{
    if (replaying_)
        return replayed(draws_, nextDraw_);
    draws_.push_back(source_.draw(argument));
    return draws_.back();
}

int DrawTape::drawBelow(int n)
{
    if (replaying_)
        return replayed(wholeDraws_, nextWholeDraw_);
    wholeDraws_.push_back(source_.drawBelow(n));
    return wholeDraws_.back();
}

void DrawTape::reseedFromClock()
{
    // The generator was reseeded when the draws were taken.
    if (!replaying_)
        source_.reseedFromClock();
}

void DrawTape::replay()
{
    replaying_ = true;
    nextDraw_ = 0;
    nextWholeDraw_ = 0;
}

}  // namespace battenley

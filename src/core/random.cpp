// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <ctime>

namespace battenley {
namespace {

constexpr std::uint32_t kMask = 0xFFFFFF;
constexpr float kScale = 1.0f / 16777216.0f;  // 2^-24

std::uint32_t step(std::uint32_t state) { return (state * 1140671485u + 12820163u) & kMask; }

}  // namespace

double SystemClock::secondsSinceMidnight() const
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    const auto fraction = duration<double>(now - system_clock::from_time_t(whole)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

Random::Random(const Clock& clock, std::uint32_t seed)
    : clock_(clock), state_(seed & kMask), last_(static_cast<float>(state_) * kScale)
{
}

float Random::draw(float argument)
{
    if (argument == 0.0f)
        return last_;
    if (argument < 0.0f) {
        // The argument's bits alone decide the new state.
        const auto bits = std::bit_cast<std::uint32_t>(argument);
        state_ = ((bits & kMask) + (bits >> 24)) & kMask;
    }
    state_ = step(state_);
    last_ = static_cast<float>(state_) * kScale;
    return last_;
}

int Random::drawBelow(int n)
{
    if (n <= 0)
        return RandomSource::drawBelow(n);
    // draw() is state / 2^24 exactly, so floor(draw() * n) is (state * n) / 2^24.
    state_ = step(state_);
    last_ = static_cast<float>(state_) * kScale;
    return static_cast<int>((static_cast<std::uint64_t>(state_) * static_cast<unsigned>(n)) >> 24);
}

void Random::reseed(float secondsSinceMidnight)
{
    // The time's bits fill the upper sixteen bits; the low byte of the old
    // state stays, so reseeding twice in one clock tick still moves on.
    const auto bits = std::bit_cast<std::uint32_t>(secondsSinceMidnight);
    const std::uint32_t mixed = ((bits >> 16) ^ bits) & 0xFFFF;
    state_ = (mixed << 8) | (state_ & 0xFF);
}

void Random::reseedFromClock() { reseed(static_cast<float>(clock_.secondsSinceMidnight())); }

int RandomSource::drawBelow(int n)
{
    // The draw is k / 2^24, exact in double, so the product stays below n.
    // Its floor without a call: truncation, one lower below zero.
    const double scaled = static_cast<double>(draw()) * n;
    const int whole = static_cast<int>(scaled);
    return whole > scaled ? whole - 1 : whole;
}

}  // namespace battenley

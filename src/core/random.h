// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one random generator and the clock it is reseeded from.
#pragma once

#include <cstdint>

namespace battenley {

// Time of day, injected so that tests can pin it.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since local midnight, with the fraction.
    virtual double secondsSinceMidnight() const = 0;
};

// The wall clock.
class SystemClock final : public Clock {
public:
    double secondsSinceMidnight() const override;
};

// The program's source of chance, as the rules use it. Tests script it.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // One draw in [0, 1). A positive argument gives the next value; zero
    // gives the previous draw again without advancing; a negative one
    // reseeds from the argument and gives a value that depends on it alone.
    virtual float draw(float argument = 1.0f) = 0;

    // Reseed from the time of day.
    virtual void reseedFromClock() = 0;

    // floor(draw() * n): a whole number from 0 to n - 1.
    virtual int drawBelow(int n);
};

// A 24-bit linear congruential generator. Draws are multiples of 2^-24, so
// they are exact in single precision and never reach 1: floor(r * n) < n.
class Random final : public RandomSource {
public:
    explicit Random(const Clock& clock, std::uint32_t seed = 0x50000);

    float draw(float argument = 1.0f) override;

    // The same whole number as floor(draw() * n), on the state's bits.
    int drawBelow(int n) override;

    // The clock's time of day, mixed into the current state so that two
    // reseeds within one clock tick still part ways.
    void reseedFromClock() override;

    // Reseed from a given time of day (seconds since midnight), as the
    // start-up does with the clock's reading.
    void reseed(float secondsSinceMidnight);

    std::uint32_t state() const { return state_; }

private:
    const Clock& clock_;
    std::uint32_t state_;
    float last_ = 0.0f;
};

}  // namespace battenley

// SPDX-License-Identifier: GPL-3.0-or-later
// Chance and time as a test sets them out, for the engine's tests and the
// screens' alike.
#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/random.h"

namespace battenley::testing {

// A clock that reads what the test sets; given a tick, it moves on by that
// much at every reading, as a clock does between matches.
class FakeClock final : public Clock {
public:
    explicit FakeClock(double secondsSinceMidnight = 0, double tick = 0)
        : seconds(secondsSinceMidnight), tick_(tick)
    {
    }

    mutable double seconds;
    double secondsSinceMidnight() const override
    {
        const double now = seconds;
        seconds += tick_;
        return now;
    }

private:
    double tick_;
};

// Hands out the draws a test scripts, in order; a zero argument repeats the
// last draw without taking one, as the real generator does. When the script
// runs out the draws come from `rest` if there is one; without it, drawing
// more than was scripted is a mistake in the test and throws.
class ScriptedRandom final : public RandomSource {
public:
    std::deque<float> script;
    std::vector<std::string> log;  // "draw", "draw(negative)", "repeat", "reseed"

    explicit ScriptedRandom(std::initializer_list<float> draws = {}) : script(draws) { }
    explicit ScriptedRandom(RandomSource& rest) : rest_(&rest) { }

    float draw(float argument = 1.0f) override
    {
        if (argument == 0.0f) {
            log.push_back("repeat");
            return last_;
        }
        log.push_back(argument < 0 ? "draw(negative)" : "draw");
        if (!script.empty()) {
            last_ = script.front();
            script.pop_front();
        } else if (rest_) {
            last_ = rest_->draw(argument);
        } else {
            throw std::logic_error("the rules drew more numbers than the test scripted");
        }
        return last_;
    }

    void reseedFromClock() override
    {
        log.push_back("reseed");
        if (rest_)
            rest_->reseedFromClock();
    }

    long reseeds() const { return std::count(log.begin(), log.end(), "reseed"); }

private:
    RandomSource* rest_ = nullptr;
    float last_ = 0.0f;
};

}  // namespace battenley::testing

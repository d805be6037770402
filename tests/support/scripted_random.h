// A generator that hands out the draws a test scripts, and a clock that
// reads what a test sets.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/random.h"

namespace battenley::testing {

class FakeClock : public Clock {
public:
    double seconds = 0;
    double secondsSinceMidnight() const override { return seconds; }
};

class ScriptedRandom : public RandomSource {
public:
    std::deque<float> values;
    std::vector<std::string> log;  // "draw", "draw(-3.5)", "repeat", "reseed"

    explicit ScriptedRandom(std::initializer_list<float> script = {}) : values(script) {}

    float draw(float argument = 1.0f) override
    {
        if (argument == 0.0f) {
            log.push_back("repeat");
            return last_;
        }
        log.push_back(argument < 0 ? "draw(negative)" : "draw");
        if (values.empty()) {
            ADD_FAILURE() << "the rules drew more numbers than the test scripted";
            return 0.0f;
        }
        last_ = values.front();
        values.pop_front();
        return last_;
    }
    void reseedFromClock() override { log.push_back("reseed"); }

private:
    float last_ = 0.0f;
};

}  // namespace battenley::testing

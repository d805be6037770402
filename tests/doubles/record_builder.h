// SPDX-License-Identifier: GPL-3.0-or-later
// The one way tests build a career record: a new career as the game starts
// one, then only the values the test is about, each named by its role.
//
//     CareerRecord record = RecordBuilder().skill(60).highScore(100).matches(40);
//
// A value given as a number is set as the rules set it (its number text);
// one given as text is kept as typed, exactly as a saved game would hold it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/career_record.h"

namespace battenley::testing {

class RecordBuilder {
public:
    RecordBuilder() = default;
    // Goes on from a record the test already has.
    explicit RecordBuilder(CareerRecord start) : record_(std::move(start)) { }

    RecordBuilder& playerName(std::string_view name) { return text(record_.playerName, name); }
    RecordBuilder& teamName(std::string_view team) { return text(record_.teamName, team); }
    RecordBuilder& caption(std::string_view caption) { return text(record_.caption, caption); }

    // The level alone; the caption stays as it is unless the test names it.
    RecordBuilder& level(std::int16_t level)
    {
        record_.level = level;
        return *this;
    }
    // The level and the caption that names it, as a promotion leaves them.
    RecordBuilder& atLevel(std::int16_t level)
    {
        static constexpr std::array<std::string_view, 5> kCaptions = {
            kCaptionClub, kCaptionCity, kCaptionState, kCaptionCountry, kCaptionCountry};
        record_.level = level;
        record_.caption = kCaptions.at(static_cast<std::size_t>(level));
        return *this;
    }

    // A value the player sees as a number: a number as the rules set it
    // (its number text), or a text kept as typed. It only passes an argument
    // on to the setter, within the expression that builds the record.
    class Number {
    public:
        Number(double value) : value_(value) { }
        Number(const char* text) : text_(text), isText_(true) { }
        Number(std::string_view text) : text_(text), isText_(true) { }
        Number(const std::string& text) : text_(text), isText_(true) { }
        void into(NumberText& field) const
        {
            if (isText_)
                field.assign(text_);
            else
                field.set(value_);
        }

    private:
        double value_ = 0;
        std::string_view text_;
        bool isText_ = false;
    };

    RecordBuilder& average(Number value) { return number(record_.average, value); }
    RecordBuilder& matchScore(Number value) { return number(record_.matchScore, value); }
    RecordBuilder& skill(Number value) { return number(record_.skill, value); }
    RecordBuilder& salary(Number value) { return number(record_.salary, value); }
    RecordBuilder& balance(Number value) { return number(record_.balance, value); }
    RecordBuilder& matchCatches(Number value) { return number(record_.matchCatches, value); }
    RecordBuilder& rating(Number value) { return number(record_.rating, value); }
    RecordBuilder& highScore(Number value) { return number(record_.highScore, value); }
    RecordBuilder& bat(Number value) { return number(record_.batPercentage, value); }

    // The counts.
    RecordBuilder& matches(std::int32_t count) { return counted(record_.matches, count); }
    RecordBuilder& totalRuns(std::int32_t count) { return counted(record_.totalRuns, count); }
    RecordBuilder& totalCatches(std::int32_t count) { return counted(record_.totalCatches, count); }
    RecordBuilder& fifties(std::int32_t count) { return counted(record_.fifties, count); }
    RecordBuilder& hundreds(std::int32_t count) { return counted(record_.hundreds, count); }

    CareerRecord build() const { return record_; }
    operator CareerRecord() const { return record_; }

private:
    RecordBuilder& text(std::string& field, std::string_view value)
    {
        field.assign(value);
        return *this;
    }
    RecordBuilder& number(NumberText& field, Number value)
    {
        value.into(field);
        return *this;
    }
    RecordBuilder& counted(CountedText& field, std::int32_t count)
    {
        field.set(count);
        return *this;
    }

    CareerRecord record_;
};

}  // namespace battenley::testing

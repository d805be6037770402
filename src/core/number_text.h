// SPDX-License-Identifier: GPL-3.0-or-later
// A career value the rules reckon with, held together with the text the
// player sees for it.
#pragma once

#include <cmath>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace battenley {

// A value is either a text, as typed or saved (kept byte for byte, with the
// numbers it reads as), or a number the rules worked out (its number text,
// written the first time anyone reads it). Either way the numbers below are
// exactly what reading the text gives, so the rules never read a text they
// have just written.
//
// Reading the text of a worked-out number writes it, so one value is read
// from one thread at a time; a copy is a value of its own.
class NumberText {
public:
    // The empty text: it reads leniently as 0 and is no number strictly.
    NumberText() = default;
    explicit NumberText(std::string_view text) { assign(text); }

    // The text as it stands.
    void assign(std::string_view text);
    NumberText& operator=(std::string_view text)
    {
        assign(text);
        return *this;
    }

    // A number the rules worked out: what its number text reads as, and
    // that text (see numberText).
    void set(double value)
    {
        // A whole number below 10^15 is its own text's reading ("-0" aside).
        if (std::fabs(value) < 1e15
            && static_cast<double>(static_cast<std::int64_t>(value)) == value)
            setExactly(value + 0.0);
        else
            setRounded(value);
    }

    // set(hundredths / 100), for a whole number of hundredths.
    void setHundredths(double hundredths)
    {
        // Below 10^15 hundredths, hundredths / 100 is the double nearest to a
        // decimal of at most fifteen digits, which is what its text reads as.
        if (std::fabs(hundredths) < 1e15 && std::trunc(hundredths) == hundredths)
            setExactly(hundredths / 100 + 0.0);
        else
            setRounded(hundredths / 100);
    }

    // lenientParse of the text.
    double lenientValue() const { return lenient_; }
    // strictReal of the text.
    std::optional<double> strictValue() const
    {
        return isNumber_ ? std::optional<double>(strict_) : std::nullopt;
    }

    const std::string& text() const
    {
        if (textPending_)
            writeText();
        return text_;
    }

    // The same text means the same numbers.
    bool operator==(const NumberText& other) const { return text() == other.text(); }
    bool operator==(std::string_view other) const { return text() == other; }

private:
    void setExactly(double value)
    {
        lenient_ = value;
        strict_ = value;
        isNumber_ = true;
        textPending_ = true;
    }
    void setRounded(double value);
    void writeText() const;

    double lenient_ = 0;
    double strict_ = 0;
    bool isNumber_ = false;  // whether the whole text is one number
    mutable bool textPending_ = false;
    mutable std::string text_;
};

std::ostream& operator<<(std::ostream& out, const NumberText& value);

}  // namespace battenley

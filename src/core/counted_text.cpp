// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/counted_text.h"

#include <cmath>
#include <limits>

#include "core/convert.h"

namespace battenley {
namespace {

// Adds `step` to the digits of `text` from the last one on, carrying as
// written sums do. False when the sum needs one digit more, and then the
// text is half changed: the caller writes it anew.
bool addToDigits(std::string& text, std::uint32_t step)
{
    char* const first = text.data();
    char* digit = first + text.size();
    while (step != 0) {
        if (digit == first)
            return false;
        --digit;
        std::uint32_t sum = static_cast<std::uint32_t>(*digit - '0') + step % 10;
        step /= 10;
        if (sum >= 10) {
            sum -= 10;
            ++step;
        }
        *digit = static_cast<char>('0' + sum);
    }
    return true;
}

// Counts move up a match, a score or a catch at a time.
constexpr std::int32_t kSmallStep = 1000;

}  // namespace

CountedText::CountedText(std::int32_t count) { set(count); }

void CountedText::set(std::int32_t count)
{
    // The same count, or one a little higher: only the last digits of the
    // integer text change, in place.
    if (plain_ && count_ >= 0 && count >= count_ && count - count_ < kSmallStep
        && addToDigits(text_, static_cast<std::uint32_t>(count - count_))) {
        count_ = count;
        return;
    }
    count_ = count;
    assignIntegerText(text_, count);
    plain_ = true;
}

std::optional<CountedText> CountedText::fromText(std::string_view text)
{
    CountedText counted;
    counted.text_ = text;
    if (text.empty())
        return counted;
    const std::optional<double> value = strictReal(text);
    if (!value || *value != std::trunc(*value) || *value < std::numeric_limits<std::int32_t>::min()
        || *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    counted.count_ = static_cast<std::int32_t>(*value);
    counted.plain_ = text == integerText(counted.count_);
    return counted;
}

}  // namespace battenley

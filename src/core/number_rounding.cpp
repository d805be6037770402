// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_rounding.h"

#include <cmath>

#include "core/number_reading.h"

namespace battenley {
namespace {

// Plain integer text of at most nine digits: an optional minus and digits.
[[gnu::always_inline]] inline std::optional<std::int32_t> plainSmallInteger(std::string_view text)
{
    const std::size_t size = text.size();
    const bool negative = size != 0 && text[0] == '-';
    std::size_t i = negative ? 1 : 0;
    if (size == i || size - i > 9)
        return std::nullopt;
    std::int32_t value = 0;
    for (; i < size; ++i) {
        const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
        if (digit > 9)
            return std::nullopt;
        value = value * 10 + static_cast<std::int32_t>(digit);
    }
    return negative ? -value : value;
}

}  // namespace

double roundHalfEvenGeneral(double value)
{
    // Below 2^52 a double's whole part fits an integer and its fraction is
    // exact; zero keeps its sign, as floor would.
    if (std::fabs(value) < 4503599627370496.0 && value != 0) {
        auto below = static_cast<std::int64_t>(value);  // towards zero
        if (static_cast<double>(below) > value)
            --below;
        const double fraction = value - static_cast<double>(below);
        if (fraction > 0.5 || (fraction == 0.5 && below % 2 != 0))
            ++below;
        return static_cast<double>(below);
    }
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5)
        return below + 1;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

std::optional<std::int16_t> roundedInt16General(double value)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<std::int16_t> strictInt16(std::string_view text)
{
    // A level as the game writes it needs neither a double nor rounding.
    if (const auto whole = plainSmallInteger(text)) {
        if (*whole < -32768 || *whole > 32767)
            return std::nullopt;
        return static_cast<std::int16_t>(*whole);
    }
    const auto value = strictReal(text);
    if (!value)
        return std::nullopt;
    return roundedInt16(*value);
}

}  // namespace battenley

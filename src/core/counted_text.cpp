// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/counted_text.h"

#include <cmath>
#include <limits>

#include "core/number_reading.h"
#include "core/number_writing.h"

namespace battenley {

void CountedText::writeText() const
{
    assignIntegerText(text_, count_);
    textPending_ = false;
}

std::optional<CountedText> CountedText::fromText(std::string_view text)
{
    CountedText counted;
    counted.text_ = text;
    // Empty saved text stays empty and keeps the default count of 0.
    if (text.empty())
        return counted;
    const std::optional<double> value = strictReal(text);
    // The value must be whole and within 32-bit range, so "2.5" and "3000000000" give nothing,
    // while "1e3" counts 1000 and keeps its text as written.
    if (!value || *value != std::trunc(*value) || *value < std::numeric_limits<std::int32_t>::min()
        || *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    counted.count_ = static_cast<std::int32_t>(*value);
    return counted;
}

}  // namespace battenley

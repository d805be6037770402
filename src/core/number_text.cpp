// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_text.h"

#include <ostream>

#include "core/number_reading.h"
#include "core/number_writing.h"

namespace battenley {

void NumberText::assign(std::string_view text)
{
    text_.assign(text);
    textPending_ = false;
    lenient_ = lenientParse(text);
    const std::optional<double> strict = strictReal(text);
    isNumber_ = strict.has_value();
    strict_ = strict.value_or(0);
}

void NumberText::setRounded(double value)
{
    // Number text never says "-0", so it reads back without a sign.
    setExactly(numberTextValue(value) + 0.0);
}

void NumberText::writeText() const
{
    assignNumberText(text_, lenient_);
    textPending_ = false;
}

std::ostream& operator<<(std::ostream& out, const NumberText& value) { return out << value.text(); }

}  // namespace battenley

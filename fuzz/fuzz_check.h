// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets do when a property fails: say which one, show the
// values involved, and abort so that libFuzzer keeps the input.
#pragma once

#include <string>
#include <string_view>

namespace battenley::fuzz {

[[noreturn]] void propertyFailed(std::string_view property, std::string_view detail = {});

inline void require(bool holds, std::string_view property, std::string_view detail = {})
{
    if (!holds)
        propertyFailed(property, detail);
}

// `bytes` quoted, with every byte outside printable ASCII as \xHH, so a
// report shows exactly what went in.
std::string shown(std::string_view bytes);

// A double's exact bits, for reports where two values print alike.
std::string shownDouble(double value);

// Whether `text` is well-formed UTF-8: no stray or missing continuation
// bytes, no overlong forms, no surrogates, nothing past U+10FFFF.
bool isWellFormedUtf8(std::string_view text);

}  // namespace battenley::fuzz

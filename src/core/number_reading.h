// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers read from the texts of the career record.
//
// The reads differ at the edges (empty text, blanks, junk after the digits),
// so each caller names the one it needs. Neither depends on the C locale:
// the game always reads a full stop as the decimal separator.
#pragma once

#include <optional>
#include <string_view>

namespace battenley {

// The leading number of the text, blanks (space, tab, line feed) skipped wherever
// they stand; stops at the first character that cannot continue the number.
// No number at all gives 0. Never fails; a number too large for a double also
// gives 0 rather than an infinity that could spread through a career.
double lenientParse(std::string_view text);

// The whole text must be one decimal number (surrounding blanks allowed):
// optional sign, digits with an optional full stop, optional exponent (e or
// d). A number too small for a double is zero; one too large for it, and any
// other text, the empty text included, gives no value.
std::optional<double> strictReal(std::string_view text);

}  // namespace battenley

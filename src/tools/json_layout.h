// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's JSON as a person reads it: the document is built and its
// strings escaped by nlohmann JSON; this lays it out.
#pragma once

#include <ostream>

#include <nlohmann/json.hpp>

namespace battenley::tools {

// Writes `value` followed by a newline: an object or array of plain values
// on one line, any other one member a line indented by two spaces; every
// fraction with six decimals. Text that is not UTF-8 is written with
// U+FFFD in place of its bad bytes.
void writeJson(std::ostream& out, const nlohmann::ordered_json& value);

}  // namespace battenley::tools

// SPDX-License-Identifier: GPL-3.0-or-later
// Text from a file or the command line, made safe to print to a terminal.
#pragma once

#include <string>
#include <string_view>

namespace battenley::tools {

// `text` with every control character written as an escape: C0 controls and
// DEL as \xNN, C1 controls (U+0080 to U+009F) as \uNNNN, and bytes that are
// not UTF-8 as \xNN. Everything else is kept as it is.
std::string terminalText(std::string_view text);

}  // namespace battenley::tools

// SPDX-License-Identifier: GPL-3.0-or-later
// Text from a file or the command line, made safe to print to a terminal,
// and text fitted to a terminal's width.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace battenley::tools {

// `text` with every control character written as an escape: C0 controls and
// DEL as \xNN, C1 controls (U+0080 to U+009F) as \uNNNN, and bytes that are
// not UTF-8 as \xNN. Everything else is kept as it is.
std::string terminalText(std::string_view text);

// The columns `text` takes on a terminal, taking each character (each
// UTF-8 sequence) as one column.
std::size_t terminalColumns(std::string_view text);

// `text` broken at its spaces into lines of at most `width` columns, each
// ending in a newline: the first after `firstIndent`, the others after
// `laterIndent`. Only the space a line is broken at is dropped, so a name
// with two spaces in a row keeps them. A word too long for a line of its
// own is cut where the line is full.
std::string wrappedText(std::string_view text, std::size_t width, std::string_view firstIndent,
                        std::string_view laterIndent);

}  // namespace battenley::tools

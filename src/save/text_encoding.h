// SPDX-License-Identifier: GPL-3.0-or-later
// How the texts of a career become the bytes of a saved game and back.
//
// Saved games are Windows-1252 so that older copies of the game read them.
// A career with a character that code page lacks is written as UTF-8 behind
// a byte-order mark instead; older copies then refuse the file rather than
// show the wrong letters.
//
// Texts in memory are UTF-8. A byte of a text that is not part of well-formed
// UTF-8 is taken as the Windows-1252 character it would be in an old file, so
// it is written as that same byte and loads back as that character.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace battenley {

enum class FileEncoding { Windows1252, Utf8 };

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Whether every character of `text` has a Windows-1252 byte.
bool fitsWindows1252(std::string_view text);

// Appends `text` in `encoding`; for Windows-1252 the text must fit.
void appendEncoded(std::string& out, std::string_view text, FileEncoding encoding);

// The UTF-8 text that `bytes` hold in `encoding`; nothing when they are not
// well-formed UTF-8 where UTF-8 is expected.
std::optional<std::string> decodeText(std::string_view bytes, FileEncoding encoding);

}  // namespace battenley

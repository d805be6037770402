// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/text_encoding.h"

#include "save/utf8.h"
#include "save/windows1252.h"

namespace battenley {
namespace {

// The character at `pos`: well-formed UTF-8, or a stray byte read as its
// Windows-1252 character.
Utf8Char readTextChar(std::string_view text, std::size_t pos)
{
    // A lone 0xE9 followed by plain ASCII fails as UTF-8 and comes back as U+00E9 with length 1.
    Utf8Char c = readUtf8Char(text, pos);
    if (!c.valid)
        c.code = fromWindows1252(static_cast<unsigned char>(text[pos]));
    return c;
}

}  // namespace

bool fitsWindows1252(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Char c = readTextChar(text, pos);
        // A stray byte always fits, because it was read as a Windows-1252 character; only a
        // well-formed character missing from the table returns false.
        if (!toWindows1252(c.code))
            return false;
        pos += c.length;
    }
    return true;
}

void appendEncoded(std::string& out, std::string_view text, FileEncoding encoding)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Char c = readTextChar(text, pos);
        // A character with no byte is written as '?'; encodingFor chooses UTF-8 for the writer
        // whenever any text would need that.
        if (encoding == FileEncoding::Windows1252)
            out.push_back(static_cast<char>(toWindows1252(c.code).value_or('?')));
        else if (c.valid)
            out.append(text.substr(pos, c.length));
        else
            appendUtf8(out, c.code);
        pos += c.length;
    }
}

std::optional<std::string> decodeText(std::string_view bytes, FileEncoding encoding)
{
    if (encoding == FileEncoding::Utf8) {
        if (!isValidUtf8(bytes))
            return std::nullopt;
        return std::string(bytes);
    }
    std::string text;
    text.reserve(bytes.size());
    // Every byte maps to one character, so Windows-1252 decoding cannot fail; the reservation is a
    // lower bound, since bytes from 0x80 up grow to two or three.
    for (const char byte : bytes)
        appendUtf8(text, fromWindows1252(static_cast<unsigned char>(byte)));
    return text;
}

}  // namespace battenley

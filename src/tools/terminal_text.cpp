// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/terminal_text.h"

namespace battenley::tools {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void escapeByte(std::string& out, unsigned char byte)
{
    // Each byte becomes four characters with uppercase digits, so ESC (0x1B) is written as \x1B.
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t sequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // These bounds apply to the second byte only; the third and fourth bytes take the full
    // continuation range 0x80 to 0xBF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Leads 0xC0 and 0xC1 are rejected here because they could only start overlong two-byte forms,
    // and a bare continuation byte as lead also returns 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;  // no overlong forms
        if (lead == 0xED)
            high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // A second byte below 0x90 after 0xF0 would encode a code point below U+10000, which three
        // bytes already cover.
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text counts as malformed, so its lead is escaped and
    // each continuation byte after it is then escaped on its own.
    if (text.size() < length)
        return 0;
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

}  // namespace

std::string terminalText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            escapeByte(out, byte);
            ++i;
        } else if (byte < 0x80) {
            out += text[i++];
        } else if (const std::size_t length = sequenceLength(text.substr(i)); length == 0) {
            escapeByte(out, byte);
            ++i;
        } else if (byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            out += "\\u00";
            const auto code = static_cast<unsigned char>(text[i + 1]);
            out += kHex[code >> 4];
            out += kHex[code & 0xF];
            i += 2;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

namespace {

// Continuation bytes have the top bits 10, so masking with 0xC0 leaves 0x80.
bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The bytes of `text`'s first `columns` columns.
std::size_t bytesOfColumns(std::string_view text, std::size_t columns)
{
    std::size_t i = 0;
    // Each column takes one byte plus the continuation bytes after it, so for "éa" (C3 A9 61) and
    // one column the result is 2.
    for (std::size_t taken = 0; i < text.size() && taken < columns; ++taken) {
        ++i;
        while (i < text.size() && continuationByte(text[i]))
            ++i;
    }
    return i;
}

}  // namespace

std::size_t terminalColumns(std::string_view text)
{
    std::size_t columns = 0;
    // Only lead bytes and ASCII are counted, so a stray continuation byte adds no column.
    for (const char c : text)
        columns += continuationByte(c) ? 0 : 1;
    return columns;
}

std::string wrappedText(std::string_view text, std::size_t width, std::string_view firstIndent,
                        std::string_view laterIndent)
{
    std::string out;
    std::string line(firstIndent);
    std::size_t used = terminalColumns(firstIndent);
    bool lineHasWord = false;
    const auto endLine = [&] {
        out += line;
        out += '\n';
        line.assign(laterIndent);
        used = terminalColumns(laterIndent);
        lineHasWord = false;
    };
    std::size_t start = 0;
    // The test is <= so that empty text, or text ending in a space, still yields a last empty
    // word; empty text gives one line holding only firstIndent.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view word = text.substr(start, end - start);
        // Skipping one byte drops the space broken at; a second space in a row becomes an empty
        // word, which adds its one space below.
        start = end + 1;
        std::size_t wordColumns = terminalColumns(word);
        // The first word on a line never moves down, however wide it is; the loop below cuts it
        // instead.
        if (lineHasWord && used + 1 + wordColumns > width)
            endLine();
        if (lineHasWord) {
            line += ' ';
            ++used;
        }
        // A word wider than a whole line fills lines of its own.
        while (used + wordColumns > width && used < width) {
            const std::size_t room = width - used;
            const std::size_t bytes = bytesOfColumns(word, room);
            line.append(word.substr(0, bytes));
            word.remove_prefix(bytes);
            // The word is wider than room here, so bytesOfColumns took exactly room columns.
            wordColumns -= room;
            used = width;
            endLine();
        }
        line.append(word);
        used += wordColumns;
        lineHasWord = true;
    }
    if (lineHasWord)
        endLine();
    return out;
}

}  // namespace battenley::tools

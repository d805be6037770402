// SPDX-License-Identifier: GPL-3.0-or-later
#include "save/utf8.h"

namespace battenley {
namespace {

// Continuation bytes have the form 10xxxxxx, that is 0x80 to 0xBF.
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

Utf8Char readUtf8Char(std::string_view text, std::size_t pos)
{
    // byte(i) has no bounds check of its own; the length test below is evaluated first, so no byte
    // past the end of `text` is read.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1, true};

    std::size_t length = 0;
    char32_t code = 0;
    // The second byte's range also rules out overlong forms, surrogates and
    // code points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 could start only overlong two-byte forms, so two-byte leads begin at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        // E0 needs a second byte from A0 so that the value reaches U+0800; ED stops at 9F so that
        // the surrogates U+D800 to U+DFFF are excluded.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        // F0 needs a second byte from 90 to reach U+10000; F4 stops at 8F so that nothing passes
        // U+10FFFF.
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        // Continuation bytes, C0, C1 and F5 to FF all land here.
        return {lead, 1, false};
    }
    // Every failure reports only the lead byte, with length 1, so a caller resumes at the very
    // next byte.
    if (text.size() - pos < length || byte(1) < low || byte(1) > high)
        return {lead, 1, false};
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(byte(i)))
            return {lead, 1, false};
        // Each continuation byte adds six bits: for C3 A9 the lead gives 3, then (3 << 6) | 0x29 =
        // 0xE9.
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return {code, length, true};
}

bool isValidUtf8(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Char c = readUtf8Char(text, pos);
        if (!c.valid)
            return false;
        pos += c.length;
    }
    return true;
}

void appendUtf8(std::string& out, char32_t code)
{
    const auto put = [&](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    // The branch is chosen by how many bits the code needs (7, 11, 16, else 21); 0xE9 takes the
    // second branch and gives C3 A9.
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        put(0xC0 | (code >> 6));
        put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        put(0xE0 | (code >> 12));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    } else {
        put(0xF0 | (code >> 18));
        put(0x80 | ((code >> 12) & 0x3F));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    }
}

}  // namespace battenley

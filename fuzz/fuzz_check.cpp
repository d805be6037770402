// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz_check.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace battenley::fuzz {

// The report is built in one string and written with a single fwrite, then stderr is flushed
// before abort, so the whole report is out before the process stops; an empty detail adds no
// second line.
void propertyFailed(std::string_view property, std::string_view detail)
{
    std::string report = "\n== Property failed: ";
    report += property;
    report += '\n';
    if (!detail.empty()) {
        report += detail;
        report += '\n';
    }
    std::fwrite(report.data(), 1, report.size(), stderr);
    std::fflush(stderr);
    std::abort();
}

std::string shown(std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Only printable ASCII passes as it is; the quote and the backslash are escaped like any
        // other byte, so the surrounding quotes stay unambiguous: a quote becomes \x22, a newline
        // \x0A.
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            out += c;
            continue;
        }
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
    out += '"';
    return out;
}

std::string shownDouble(double value)
{
    // Hex form shows every mantissa bit without rounding: 0.1 comes out as 1.999999999999ap-4,
    // with no 0x prefix.
    std::array<char, 64> buf;
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::hex);
    return std::string(buf.data(), res.ptr);
}

bool isWellFormedUtf8(std::string_view text)
{
    // Decode each sequence in full, then judge the code point it gives.
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t code = 0;
        char32_t lowest = 0;
        // A byte below 0x80 is a whole code point.
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The lead's top bits set how many continuation bytes follow; a bare continuation byte
        // (0x80 to 0xBF) or a lead of 0xF8 or above reaches the else and fails.
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
            lowest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
            lowest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
            lowest = 0x10000;
        } else {
            return false;
        }
        // The lead needs `extra` bytes after it: a lead 0xE2 with only one byte left after it
        // gives size - i = 2, not more than 2, so it is refused.
        if (text.size() - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong, too-high and surrogate values are caught only after decoding: C0 80 gives 0,
        // below 0x80; F4 90 80 80 gives 0x110000; ED A0 80 gives 0xD800.
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace battenley::fuzz

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/json_layout.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace battenley::tools {
namespace {

using Json = nlohmann::ordered_json;

// A string as JSON, escaped by nlohmann JSON; DEL and the C1 controls,
// which JSON lets through but a terminal acts on, are escaped too.
std::string dumpString(const Json& value)
{
    // The replace handler writes U+FFFD for invalid UTF-8 instead of throwing; indent -1 gives the
    // compact form, and ensure_ascii false leaves other non-ASCII characters as UTF-8 bytes.
    const std::string dumped = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(dumped.size());
    for (std::size_t i = 0; i < dumped.size(); ++i) {
        const auto byte = static_cast<unsigned char>(dumped[i]);
        // code is used only on the two escaping paths; the plain path continues before reaching
        // it.
        unsigned code = 0;
        if (byte == 0x7F) {
            code = 0x7F;
        } else if (byte == 0xC2 && i + 1 < dumped.size()
                   && static_cast<unsigned char>(dumped[i + 1]) <= 0x9F) {
            code = static_cast<unsigned char>(dumped[++i]);
        } else {
            out += dumped[i];
            continue;
        }
        out += "\\u00";
        out += kHex[code >> 4];
        out += kHex[code & 0xF];
    }
    return out;
}

bool plain(const Json& value) { return !value.is_object() && !value.is_array(); }

void writeScalar(std::ostream& out, const Json& value)
{
    // Fractions are written with six decimals in place of the library's shortest form, so 0.5
    // prints as 0.500000; integers keep the library's form.
    if (value.is_number_float()) {
        char buf[64];
        const auto res =
            std::to_chars(buf, buf + sizeof buf, value.get<double>(), std::chars_format::fixed, 6);
        out.write(buf, res.ptr - buf);
        return;
    }
    out << (value.is_string() ? dumpString(value) : value.dump());
}

void writeValue(std::ostream& out, const Json& value, int indent)
{
    if (plain(value)) {
        writeScalar(out, value);
        return;
    }
    const bool object = value.is_object();
    const char open = object ? '{' : '[';
    const char close = object ? '}' : ']';
    // An empty container prints as {} or [] at any depth, with no line break.
    if (value.empty()) {
        out << open << close;
        return;
    }
    // A container whose members are all plain stays on one line, as in [1, 2, 3]; a single nested
    // member puts every member on a line of its own.
    const bool oneLine = std::all_of(value.begin(), value.end(), plain);
    const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
    out << open;
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first)
            out << ',';
        out << (oneLine ? (first ? "" : " ") : "\n" + inner);
        // Keys go through the same escaping as string values.
        if (object)
            out << dumpString(Json(it.key())) << ": ";
        writeValue(out, *it, indent + 2);
        first = false;
    }
    if (!oneLine)
        out << '\n' << std::string(static_cast<std::size_t>(indent), ' ');
    out << close;
}

}  // namespace

void writeJson(std::ostream& out, const nlohmann::ordered_json& value)
{
    writeValue(out, value, 0);
    out << '\n';
}

}  // namespace battenley::tools

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_information.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace battenley::platform {
namespace {

// One table row: the registry type code and raw bytes handed to decodeRegistryValue, and the text
// it must give back, or nullopt where the value must not be read.
struct RegistryCase {
    const char* what;
    std::uint32_t type;
    std::vector<unsigned char> data;
    std::optional<std::string> expected;
};

// Copies every byte of the view, embedded zero bytes included; the "sv" literals below keep the
// text after a zero, which a plain C string literal would cut off.
std::vector<unsigned char> bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(DecodeRegistryValue, ReadsStringsAndNumbersAndNothingElse)
{
    using namespace std::string_view_literals;
    // The least-significant-first row traces the byte order: {0x04, 0x03, 0x02, 0x01} is
    // 1·16777216 + 2·65536 + 3·256 + 4 = 16909060.
    const RegistryCase cases[] = {
        {"string cut at its terminator", 1, bytes("C:\\msinfo32.exe\0junk"sv), "C:\\msinfo32.exe"},
        {"string without terminator is whole", 1, bytes("C:\\Tools"sv), "C:\\Tools"},
        {"empty string data", 1, {}, ""},
        {"string that starts with zero", 1, bytes("\0abc"sv), ""},
        {"number zero", 4, {0, 0, 0, 0}, "0"},
        {"number one", 4, {1, 0, 0, 0}, "1"},
        {"least significant byte first", 4, {0x04, 0x03, 0x02, 0x01}, "16909060"},
        {"top bit set reads unsigned", 4, {0x00, 0x00, 0x00, 0x80}, "2147483648"},
        {"all bits set reads unsigned", 4, {0xFF, 0xFF, 0xFF, 0xFF}, "4294967295"},
        {"bytes past the fourth ignored", 4, {0x02, 0, 0, 0, 0x09}, "2"},
        {"number shorter than four bytes", 4, {1, 2, 3}, std::nullopt},
        {"number without data", 4, {}, std::nullopt},
        {"expandable string is not read", 2, bytes("%windir%"sv), std::nullopt},
        {"binary is not read", 3, {1, 2, 3, 4}, std::nullopt},
        {"unknown type", 0xFFFF, {1, 0, 0, 0}, std::nullopt},
    };
    for (const RegistryCase& c : cases) {
        // Tags any failure with the row's description, since a loop over the table otherwise
        // reports every row at the same place.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(decodeRegistryValue(c.type, c.data), c.expected);
    }
}

}  // namespace
}  // namespace battenley::platform

// SPDX-License-Identifier: GPL-3.0-or-later
// A player whose desktop writes decimals with a comma: the global locale set
// so while a test runs, and put back after.
#pragma once

#include <locale>
#include <string>

namespace battenley::testing {

class CommaDecimalsLocale {
public:
    CommaDecimalsLocale()
        : previous_(std::locale::global(std::locale(std::locale::classic(), new CommaDecimals)))
    {
    }
    ~CommaDecimalsLocale() { std::locale::global(previous_); }
    CommaDecimalsLocale(const CommaDecimalsLocale&) = delete;
    CommaDecimalsLocale& operator=(const CommaDecimalsLocale&) = delete;

private:
    struct CommaDecimals : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    std::locale previous_;
};

}  // namespace battenley::testing

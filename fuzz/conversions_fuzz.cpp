// SPDX-License-Identifier: GPL-3.0-or-later
// The text/number conversions on any text, and numberText on any double
// (the input's first eight bytes):
// - lenientParse never fails, gives a finite value, and agrees with
//   strictReal wherever that accepts the text;
// - strictReal accepts exactly one decimal number between blanks and gives
//   its double value; a value past the largest double is refused, one below
//   the smallest is 0;
// - numberText writes plain decimal that strictReal reads back as the value
//   rounded to 15 significant digits;
// - strictInt16 is strictReal rounded half to even, within 16 bits;
// - a NumberText holds the numbers its text reads as, whether it was given
//   the text or a number (and then writes numberText).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/convert.h"
#include "core/number_text.h"
#include "fuzz_check.h"

namespace battenley::fuzz {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isStrictBlank(char c) { return c == ' ' || c == '\t'; }

std::string shownValue(double value) { return numberText(value) + " (" + shownDouble(value) + ")"; }

// A decimal number as strictReal reads it, taken apart.
struct DecimalNumber {
    std::string form;         // as from_chars reads it: '-', digits, '.', 'e', exponent
    long long magnitude = 0;  // power of ten of the first non-zero digit
    bool zero = true;         // every digit is 0
};

// The number when the whole text, blanks (space, tab) around it aside, is
// an optional sign, digits with an optional full stop (a digit on at least
// one side), and an optional exponent: e, E or the old game's d, D, an
// optional sign and digits.
std::optional<DecimalNumber> documentedNumber(std::string_view text)
{
    while (!text.empty() && isStrictBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isStrictBlank(text.back()))
        text.remove_suffix(1);

    DecimalNumber number;
    std::size_t i = 0;
    const auto sign = [&] {
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            if (text[i] == '-')
                number.form += '-';
            ++i;
        }
    };
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i]))
            number.form += text[i++];
        return text.substr(start, i - start);
    };

    sign();
    const std::string_view whole = digits();
    std::string_view fraction;
    if (i < text.size() && text[i] == '.') {
        number.form += '.';
        ++i;
        fraction = digits();
    }
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    long long exponent = 0;
    if (i < text.size() && std::string_view("eEdD").find(text[i]) != std::string_view::npos) {
        number.form += 'e';
        ++i;
        sign();
        const bool negative = number.form.back() == '-';
        const std::string_view exponentDigits = digits();
        if (exponentDigits.empty())
            return std::nullopt;
        for (const char c : exponentDigits)
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        if (negative)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::nullopt;

    const std::string mantissa = std::string(whole) + std::string(fraction);
    const std::size_t first = mantissa.find_first_not_of('0');
    if (first != std::string::npos) {
        number.zero = false;
        number.magnitude =
            static_cast<long long>(whole.size()) - 1 - static_cast<long long>(first) + exponent;
    }
    return number;
}

// What strictReal must give for `text`.
std::optional<double> documentedValue(std::string_view text)
{
    const auto number = documentedNumber(text);
    if (!number)
        return std::nullopt;
    double value = 0;
    const char* begin = number->form.data();
    const char* end = begin + number->form.size();
    const auto [stop, ec] = std::from_chars(begin, end, value);
    require(stop == end, "the oracle's number form is complete", shown(number->form));
    if (ec == std::errc())
        return value;
    // Out of range: too large has no double value, too small rounds to 0.
    if (number->zero || number->magnitude < 0)
        return 0.0;
    return std::nullopt;
}

// `value` rounded to 15 significant digits; nothing when that goes past the
// largest double (as 1.79769313486232e308 does).
std::optional<double> roundedTo15(double value)
{
    char buf[40];
    const auto written =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    double rounded = 0;
    if (std::from_chars(buf, written.ptr, rounded).ec != std::errc())
        return std::nullopt;
    return rounded;
}

// Plain decimal: an optional minus, digits without a needless leading zero,
// and an optional full stop followed by digits that do not end in 0. No
// exponent, no comma, never "-0".
bool isPlainDecimal(std::string_view text)
{
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t wholeStart = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    const std::size_t wholeDigits = i - wholeStart;
    if (wholeDigits == 0 || (wholeDigits > 1 && text[wholeStart] == '0'))
        return false;
    if (i < text.size()) {
        if (text[i] != '.' || i + 1 == text.size() || text.back() == '0')
            return false;
        for (++i; i < text.size(); ++i)
            if (!isDigit(text[i]))
                return false;
    }
    return text != "-0";
}

void checkNumberText(double value)
{
    const std::string text = numberText(value);
    if (!std::isfinite(value)) {
        require(text == "0", "numberText writes a non-finite value as 0", text);
        return;
    }
    require(isPlainDecimal(text), "numberText writes plain decimal",
            shownValue(value) + " -> " + shown(text));
    const auto back = strictReal(text);
    require(back.has_value(), "strictReal reads numberText back",
            shownDouble(value) + " -> " + shown(text));
    const std::optional<double> rounded = roundedTo15(value);
    if (rounded) {
        require(numberText(*back) == numberText(*rounded) && *back == *rounded,
                "numberText read back is the value rounded to 15 digits",
                shownDouble(value) + " -> " + text + " -> " + shownValue(*back) + ", expected "
                    + shownValue(*rounded));
    } else {
        // The top of the range has no 15-digit neighbour above it.
        require(std::fabs(*back - value) <= std::fabs(value) * 1e-14,
                "numberText read back is the value as near as 15 digits allow",
                shownDouble(value) + " -> " + text + " -> " + shownValue(*back));
    }
    require(numberText(*back) == text, "numberText of its own reading is the same text", text);
}

void requireReadsAsItsText(const NumberText& value, const std::string& context)
{
    const std::string& text = value.text();
    const std::optional<double> strict = strictReal(text);
    require(value.lenientValue() == lenientParse(text)
                && value.strictValue().has_value() == strict.has_value()
                && (!strict
                    || (*value.strictValue() == *strict
                        && std::signbit(*value.strictValue()) == std::signbit(*strict))),
            "a NumberText's numbers are what its text reads as", context + " -> " + shown(text));
}

void checkSetNumber(double value)
{
    NumberText set;
    set.set(value);
    require(set.text() == numberText(value), "a number set is written as numberText",
            shownDouble(value));
    requireReadsAsItsText(set, shownDouble(value));
    const double hundredths = std::trunc(value);
    NumberText average;
    average.setHundredths(hundredths);
    require(average.text() == numberText(hundredths / 100),
            "hundredths set are written as numberText of their quotient", shownDouble(hundredths));
    requireReadsAsItsText(average, shownDouble(hundredths));
    const double half = std::nearbyint(value);
    const std::optional<std::int16_t> int16 = roundedInt16(value);
    require(half >= -32768.0 && half <= 32767.0 ? int16 == static_cast<std::int16_t>(half) : !int16,
            "roundedInt16 rounds half to even within 16 bits", shownDouble(value));
}

void checkRoundHalfEven(double value)
{
    const double rounded = roundHalfEven(value);
    // nearbyint rounds half to even in the default rounding mode.
    require(rounded == std::nearbyint(value), "roundHalfEven rounds half to even",
            shownValue(value) + " -> " + shownValue(rounded));
}

void checkText(std::string_view text)
{
    const double lenient = lenientParse(text);
    require(std::isfinite(lenient), "lenientParse gives a finite value", shown(text));
    const NumberText kept(text);
    require(kept.text() == text, "a NumberText keeps its text", shown(text));
    requireReadsAsItsText(kept, shown(text));

    const std::optional<double> strict = strictReal(text);
    const std::optional<double> expected = documentedValue(text);
    require(strict.has_value() == expected.has_value(),
            strict ? "strictReal accepts only a decimal number in range"
                   : "strictReal accepts every decimal number in range",
            shown(text));
    if (!strict) {
        require(!strictInt16(text), "strictInt16 refuses what strictReal refuses", shown(text));
        return;
    }
    require(*strict == *expected, "strictReal gives the number's double value",
            shown(text) + " -> " + shownValue(*strict) + ", expected " + shownValue(*expected));
    require(lenient == *strict, "lenientParse agrees with strictReal where that accepts",
            shown(text) + ": lenient " + shownValue(lenient) + ", strict " + shownValue(*strict));

    checkNumberText(*strict);
    checkRoundHalfEven(*strict);

    const double half = std::nearbyint(*strict);
    const std::optional<std::int16_t> int16 = strictInt16(text);
    if (half < -32768.0 || half > 32767.0) {
        require(!int16, "strictInt16 refuses what leaves 16 bits", shown(text));
        return;
    }
    require(int16 == static_cast<std::int16_t>(half),
            "strictInt16 is strictReal rounded half to even",
            shown(text) + " -> " + (int16 ? integerText(*int16) : std::string("no value")));
    require(strictInt16(integerText(*int16)) == int16, "strictInt16 reads integerText back",
            integerText(*int16));
}

}  // namespace
}  // namespace battenley::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace battenley::fuzz;
    checkText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        checkNumberText(value);
        checkSetNumber(value);
        if (std::isfinite(value))
            checkRoundHalfEven(value);
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_writing.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "core/number_reading.h"

namespace battenley {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The short ways below are marked always_inline: they run for every value
// a press writes, and as calls they would cost about as much as their work.

// Two decimal digits at a time, for writing whole numbers.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the decimal digits of `value` so that they end just before `end`;
// returns where they start. Two digits a step, in 32-bit arithmetic while
// the value fits, as career values do.
template <typename Unsigned>
[[gnu::always_inline]] inline char* writeDigitPairsBackward(char* end, Unsigned value)
{
    while (value >= 100) {
        const Unsigned rest = value / 100;
        const auto pair = static_cast<std::size_t>(value - rest * 100) * 2;
        value = rest;
        end -= 2;
        std::memcpy(end, &kDigitPairs[pair], 2);
    }
    if (value >= 10) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[static_cast<std::size_t>(value) * 2], 2);
    } else {
        *--end = static_cast<char>('0' + value);
    }
    return end;
}

[[gnu::always_inline]] inline char* writeDigitsBackward(char* end, std::uint64_t value)
{
    if (value <= UINT32_MAX)
        return writeDigitPairsBackward(end, static_cast<std::uint32_t>(value));
    return writeDigitPairsBackward(end, value);
}

// How many decimal digits `value` has: the bit width gives the power of
// ten below or at it, one comparison settles which. No loop, no branch.
[[gnu::always_inline]] inline std::size_t digitCount(std::uint64_t value)
{
    static constexpr std::array<std::uint64_t, 20> kPowers = {
        1u,
        10u,
        100u,
        1000u,
        10000u,
        100000u,
        1000000u,
        10000000u,
        100000000u,
        1000000000u,
        10000000000u,
        100000000000u,
        1000000000000u,
        10000000000000u,
        100000000000000u,
        1000000000000000u,
        10000000000000000u,
        100000000000000000u,
        1000000000000000000u,
        10000000000000000000u,
    };
    const auto guess = static_cast<std::size_t>((std::bit_width(value | 1) * 1233) >> 12);
    return guess + ((value | 1) >= kPowers[guess] ? 1 : 0);
}

[[gnu::always_inline]] inline std::uint64_t magnitudeOf(std::int64_t value)
{
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

[[gnu::always_inline]] inline std::size_t integerTextSize(std::int64_t value)
{
    return digitCount(magnitudeOf(value)) + (value < 0 ? 1 : 0);
}

// Integer text of `value`, written so that it ends just before `end`.
[[gnu::always_inline]] inline char* writeIntegerBackward(char* end, std::int64_t value)
{
    char* first = writeDigitsBackward(end, magnitudeOf(value));
    if (value < 0)
        *--first = '-';
    return first;
}

// The value as a whole number of hundredths, when it is the double nearest
// to that many hundredths and below 10^13. Its number text is then those
// hundredths written out: at that size the fifteen significant digits
// reach the second decimal, and the double lies nearer to the decimal than
// half a step of the fifteenth digit, so rounding gives the decimal back.
[[gnu::always_inline]] inline std::optional<std::int64_t> exactHundredths(double value)
{
    if (!(std::fabs(value) < 1e13))
        return std::nullopt;
    const double scaled = value * 100;
    const auto hundredths = static_cast<std::int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
    if (static_cast<double>(hundredths) / 100 != value)
        return std::nullopt;
    return hundredths;
}

// Number text of a count of hundredths, written so that it ends just
// before `end`: the whole part, then the decimals without a trailing zero.
// `cents` and `whole` are the count's parts, `size` its text's length.
struct Hundredths {
    std::uint64_t whole;
    unsigned cents;
    bool negative;
    std::size_t size;
};

[[gnu::always_inline]] inline Hundredths splitHundredths(std::int64_t hundredths)
{
    const std::uint64_t magnitude = magnitudeOf(hundredths);
    Hundredths h{magnitude / 100, 0, hundredths < 0, 0};
    h.cents = static_cast<unsigned>(magnitude - h.whole * 100);
    const std::size_t decimals = h.cents == 0 ? 0 : (h.cents % 10 == 0 ? 2 : 3);
    h.size = (h.negative ? 1 : 0) + digitCount(h.whole) + decimals;
    return h;
}

[[gnu::always_inline]] inline char* writeHundredthsBackward(char* end, const Hundredths& h)
{
    if (h.cents % 10 != 0)
        *--end = static_cast<char>('0' + h.cents % 10);
    if (h.cents != 0) {
        *--end = static_cast<char>('0' + h.cents / 10);
        *--end = '.';
    }
    char* first = writeDigitsBackward(end, h.whole);
    if (h.negative)
        *--first = '-';
    return first;
}

// Writes `value` (finite, not zero) rounded to 15 significant digits in
// plain decimal form into `buf`, returns the length. Any value; the career's
// usual ones take the short ways in formatNumber.
std::size_t formatGeneral(double value, char* buf, std::size_t capacity)
{
    // Fifteen digits of the very largest doubles would round past the
    // largest double and not read back: those round towards zero instead.
    constexpr double kLargestReadable = 1.79769313486231e308;
    if (std::fabs(value) > kLargestReadable)
        value = std::copysign(kLargestReadable, value);
    // d.dddddddddddddde+XX: fifteen significant digits and the exponent.
    std::array<char, 40> sci{};
    const auto res = std::to_chars(sci.data(), sci.data() + sci.size(), value,
                                   std::chars_format::scientific, 14);
    const char* p = sci.data();
    const char* end = res.ptr;
    std::size_t n = 0;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    std::array<char, 16> digits{};
    int count = 0;
    for (; p != end && *p != 'e'; ++p)
        if (isDigit(*p))
            digits[count++] = *p;
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    while (count > 1 && digits[count - 1] == '0')
        --count;

    if (negative)
        buf[n++] = '-';
    if (exponent >= 0) {
        for (int i = 0; i <= exponent && n < capacity; ++i)
            buf[n++] = i < count ? digits[i] : '0';
        if (count > exponent + 1) {
            buf[n++] = '.';
            for (int i = exponent + 1; i < count && n < capacity; ++i)
                buf[n++] = digits[i];
        }
    } else {
        buf[n++] = '0';
        buf[n++] = '.';
        for (int i = 0; i < -exponent - 1 && n < capacity; ++i)
            buf[n++] = '0';
        for (int i = 0; i < count && n < capacity; ++i)
            buf[n++] = digits[i];
    }
    return n;
}

// Room for the longest plain form of a double: a sign and 309 integer
// digits, or "-0.", 323 zeros and 15 significant digits.
constexpr std::size_t kNumberTextCapacity = 352;
using NumberTextBuffer = std::array<char, kNumberTextCapacity>;

// Whether the number text of `value` is its integer text, which reads back
// as the value itself.
[[gnu::always_inline]] inline bool isPlainWhole(double value)
{
    return std::fabs(value) < 1e15
        && static_cast<double>(static_cast<std::int64_t>(value)) == value;
}

// The number text of `value`, written somewhere in `buf`.
std::string_view formatNumber(double value, NumberTextBuffer& buf)
{
    char* const end = buf.data() + buf.size();
    if (value == 0 || !std::isfinite(value)) {
        buf[0] = '0';
        return {buf.data(), 1};
    }
    if (isPlainWhole(value)) {
        const char* first = writeIntegerBackward(end, static_cast<std::int64_t>(value));
        return {first, static_cast<std::size_t>(end - first)};
    }
    if (const auto hundredths = exactHundredths(value)) {
        const char* first = writeHundredthsBackward(end, splitHundredths(*hundredths));
        return {first, static_cast<std::size_t>(end - first)};
    }
    return {buf.data(), formatGeneral(value, buf.data(), buf.size())};
}

// Puts `text` into `out`, reusing its storage. Cheaper than assign, which
// allows for the text being part of `out` itself; ours never is.
void putText(std::string& out, std::string_view text)
{
    out.clear();
    out.append(text.data(), text.size());
}

// Gives `out` the length of the text about to be written over it. A press
// mostly writes texts as long as those they replace; the change of length,
// a character or two, is kept out of line, without resize's general way.
[[gnu::noinline]] void changeLength(std::string& out, std::size_t size)
{
    while (out.size() < size)
        out.push_back('0');
    if (out.size() > size)
        out.erase(size);
}

[[gnu::always_inline]] inline void fitLength(std::string& out, std::size_t size)
{
    if (out.size() != size)
        changeLength(out, size);
}

// Integer text and hundredths text straight into `out`.
[[gnu::always_inline]] inline void writeInteger(std::string& out, std::int64_t value)
{
    const std::size_t size = integerTextSize(value);
    fitLength(out, size);
    writeIntegerBackward(out.data() + size, value);
}

[[gnu::always_inline]] inline void writeHundredths(std::string& out, std::int64_t hundredths)
{
    const Hundredths h = splitHundredths(hundredths);
    fitLength(out, h.size);
    writeHundredthsBackward(out.data() + h.size, h);
}

}  // namespace

// Whole numbers and exact hundredths, the values the rules write, go
// straight into the string's own storage.
void assignIntegerText(std::string& out, std::int64_t value) { writeInteger(out, value); }

void assignNumberText(std::string& out, double value)
{
    if (isPlainWhole(value)) {  // zero of either sign included: "0"
        writeInteger(out, static_cast<std::int64_t>(value));
        return;
    }
    if (const auto hundredths = exactHundredths(value)) {
        writeHundredths(out, *hundredths);
        return;
    }
    NumberTextBuffer buf;
    putText(out, formatNumber(value, buf));
}

double numberTextValueGeneral(double value)
{
    if (value == 0 || !std::isfinite(value))
        return 0;
    // Whole numbers and exact hundredths are written so that they read back
    // as themselves.
    if (isPlainWhole(value) || exactHundredths(value))
        return value;
    NumberTextBuffer buf;
    return lenientParse(formatNumber(value, buf));
}

std::string integerText(std::int64_t value)
{
    std::string out;
    assignIntegerText(out, value);
    return out;
}

std::string numberText(double value)
{
    std::string out;
    assignNumberText(out, value);
    return out;
}

}  // namespace battenley

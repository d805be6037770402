// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/convert.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace battenley {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks the lenient parse steps over wherever they stand.
bool isLenientBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Blanks a strict conversion allows around the number.
bool isStrictBlank(char c) { return c == ' ' || c == '\t'; }

// Collects the characters of one decimal number in the form from_chars
// reads (no '+', 'e' for the exponent). Short numbers stay on the stack.
class NumberBuffer {
public:
    void push(char c)
    {
        if (size_ < small_.size()) {
            small_[size_++] = c;
            return;
        }
        if (large_.empty())
            large_.assign(small_.data(), size_);
        large_.push_back(c);
        ++size_;
    }
    void truncate(std::size_t size)
    {
        size_ = size;
        if (!large_.empty())
            large_.resize(size);
    }
    std::size_t size() const { return size_; }
    const char* data() const { return large_.empty() ? small_.data() : large_.data(); }

    // The value, or nothing when it is too large for a double; a number too
    // small for one is zero.
    std::optional<double> value() const
    {
        double v = 0;
        const auto [end, ec] =
            std::from_chars(data(), data() + size_, v, std::chars_format::general);
        if (ec == std::errc::result_out_of_range && end == data() + size_ && belowOne())
            return 0.0;
        if (ec != std::errc() || end != data() + size_ || !std::isfinite(v))
            return std::nullopt;
        return v;
    }

private:
    // Whether the collected number, known to be out of a double's range,
    // is out of it for being tiny: its first significant digit stands after
    // the decimal point once the exponent is applied.
    bool belowOne() const
    {
        const std::string_view text(data(), size_);
        const std::size_t e = text.find('e');
        const std::string_view mantissa = text.substr(0, e);
        const std::size_t point = mantissa.find('.');
        const std::string_view integer = mantissa.substr(0, point);
        const std::string_view fraction =
            point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
        long long magnitude = 0;  // decimal exponent of the first significant digit
        if (const auto first = integer.find_first_of("123456789"); first != std::string_view::npos)
            magnitude = static_cast<long long>(integer.size() - first) - 1;
        else if (const auto f = fraction.find_first_of("123456789"); f != std::string_view::npos)
            magnitude = -static_cast<long long>(f) - 1;
        else
            return true;
        if (e == std::string_view::npos)
            return magnitude < 0;
        const std::string_view exponentText = text.substr(e + 1);
        long long exponent = 0;
        const auto res = std::from_chars(exponentText.data(),
                                         exponentText.data() + exponentText.size(), exponent);
        if (res.ec == std::errc::result_out_of_range)
            return exponentText.starts_with('-');
        // magnitude is bounded by the text's length; the exponent is not.
        return exponent < -magnitude;
    }

    std::array<char, 64> small_;
    std::string large_;
    std::size_t size_ = 0;
};

// Reads sign, mantissa and exponent starting at `pos`, skipping characters
// for which `skip` holds. Stops at the first character that cannot continue
// the number and returns its position. `digits` counts mantissa digits.
template <typename Skip>
std::size_t scanNumber(std::string_view text, std::size_t pos, Skip skip, NumberBuffer& out,
                       int& digits)
{
    auto next = [&] {
        while (pos < text.size() && skip(text[pos]))
            ++pos;
        return pos < text.size() ? text[pos] : '\0';
    };
    auto advance = [&] {
        ++pos;
        return next();
    };
    auto takeSign = [&](char& c) {
        if (c == '+' || c == '-') {
            if (c == '-')
                out.push('-');
            c = advance();
        }
    };
    auto takeDigits = [&](char& c) {
        int count = 0;
        for (; isDigit(c); c = advance(), ++count)
            out.push(c);
        return count;
    };

    char c = next();
    takeSign(c);
    digits = takeDigits(c);
    if (c == '.') {
        out.push('.');
        c = advance();
        digits += takeDigits(c);
    }
    if (digits == 0)
        return pos;
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
        // An exponent counts only when digits follow it.
        const std::size_t keepPos = pos;
        const std::size_t keepSize = out.size();
        out.push('e');
        c = advance();
        takeSign(c);
        if (takeDigits(c) == 0) {
            out.truncate(keepSize);
            pos = keepPos;
        }
    }
    return pos;
}

// The short ways below are marked always_inline: they run several times in
// every press, and as calls they would cost about as much as their work.

// Exact powers of ten: a mantissa below 2^53 divided by one of them is the
// correctly rounded value of the decimal, as from_chars would give it.
constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The four characters at `p` as a number from 0 to 9999 when all four are
// digits, read in one go from a little-endian word: a byte is a digit when
// its high half is 3 both as it is and with 6 added.
[[gnu::always_inline]] inline bool fourDigits(const char* p, std::uint32_t& value)
{
    std::uint32_t chunk;
    std::memcpy(&chunk, p, sizeof chunk);
    if ((chunk & 0xF0F0F0F0u) != 0x30303030u
        || ((chunk + 0x06060606u) & 0xF0F0F0F0u) != 0x30303030u)
        return false;
    chunk &= 0x0F0F0F0Fu;
    chunk = (chunk * 10 + (chunk >> 8)) & 0x00FF00FFu;  // two two-digit numbers
    value = (chunk * 100 + (chunk >> 16)) & 0xFFFFu;
    return true;
}

// Appends the digits from `p` on to `mantissa`, four at a time while it can;
// returns where the digits end.
[[gnu::always_inline]] inline const char* takeDigits(const char* p, const char* end,
                                                     std::uint64_t& mantissa)
{
    if constexpr (std::endian::native == std::endian::little) {
        for (std::uint32_t four = 0; end - p >= 4 && fourDigits(p, four); p += 4)
            mantissa = mantissa * 10000 + four;
    }
    for (; p != end && isDigit(*p); ++p)
        mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    return p;
}

// Most career values are short plain numbers, as the game writes them: an
// optional minus, digits, and perhaps a full stop with more digits, fifteen
// digits at most. Read those without the general machinery; anything else
// gives nothing. A whole "-0" is plain zero, as its integer is; "-0.0" keeps
// the sign that from_chars gives it.
[[gnu::always_inline]] inline std::optional<double> plainNumber(std::string_view text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    if (negative)
        ++p;
    std::uint64_t mantissa = 0;  // wraps on long runs of digits, which are refused
    const char* const first = p;
    p = takeDigits(p, end, mantissa);
    const auto wholeDigits = p - first;
    if (p == end) {
        if (wholeDigits == 0 || wholeDigits > 15)
            return std::nullopt;
        const auto whole = static_cast<std::int64_t>(mantissa);
        return static_cast<double>(negative ? -whole : whole);
    }
    if (*p != '.' || wholeDigits == 0)
        return std::nullopt;
    const char* const fraction = ++p;
    p = takeDigits(p, end, mantissa);
    const auto fractionDigits = p - fraction;
    if (p != end || fractionDigits == 0 || wholeDigits + fractionDigits > 15)
        return std::nullopt;
    const double value =
        static_cast<double>(mantissa) / kPowersOfTen[static_cast<std::size_t>(fractionDigits)];
    return negative ? -value : value;
}

// Plain integer text of at most nine digits: an optional minus and digits.
[[gnu::always_inline]] inline std::optional<std::int32_t> plainSmallInteger(std::string_view text)
{
    const std::size_t size = text.size();
    const bool negative = size != 0 && text[0] == '-';
    std::size_t i = negative ? 1 : 0;
    if (size == i || size - i > 9)
        return std::nullopt;
    std::int32_t value = 0;
    for (; i < size; ++i) {
        const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
        if (digit > 9)
            return std::nullopt;
        value = value * 10 + static_cast<std::int32_t>(digit);
    }
    return negative ? -value : value;
}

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

// The general reads, kept out of line so that the short ways above stay
// cheap to call.
[[gnu::noinline]] double lenientGeneral(std::string_view text)
{
    NumberBuffer buffer;
    int digits = 0;
    scanNumber(text, 0, isLenientBlank, buffer, digits);
    if (digits == 0)
        return 0;
    return buffer.value().value_or(0.0);
}

[[gnu::noinline]] std::optional<double> strictGeneral(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isStrictBlank(text[first]))
        ++first;
    while (last > first && isStrictBlank(text[last - 1]))
        --last;
    const std::string_view core = text.substr(first, last - first);
    NumberBuffer buffer;
    int digits = 0;
    const std::size_t stop = scanNumber(
        core, 0, [](char) { return false; }, buffer, digits);
    if (digits == 0 || stop != core.size())
        return std::nullopt;
    const auto value = buffer.value();
    if (value && *value == 0)
        return 0.0;  // "-0" reads as plain zero
    return value;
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

double lenientParse(std::string_view text)
{
    if (const auto plain = plainNumber(text))
        return *plain;
    return lenientGeneral(text);
}

std::optional<double> strictReal(std::string_view text)
{
    if (const auto plain = plainNumber(text))
        return *plain + 0.0;  // "-0.0" reads as plain zero
    return strictGeneral(text);
}

double roundHalfEven(double value)
{
    // Below 2^52 a double's whole part fits an integer and its fraction is
    // exact; zero keeps its sign, as floor would.
    if (std::fabs(value) < 4503599627370496.0 && value != 0) {
        auto below = static_cast<std::int64_t>(value);  // towards zero
        if (static_cast<double>(below) > value)
            --below;
        const double fraction = value - static_cast<double>(below);
        if (fraction > 0.5 || (fraction == 0.5 && below % 2 != 0))
            ++below;
        return static_cast<double>(below);
    }
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5)
        return below + 1;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

std::optional<std::int16_t> roundedInt16General(double value)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::optional<std::int16_t> strictInt16(std::string_view text)
{
    // A level as the game writes it needs neither a double nor rounding.
    if (const auto whole = plainSmallInteger(text)) {
        if (*whole < -32768 || *whole > 32767)
            return std::nullopt;
        return static_cast<std::int16_t>(*whole);
    }
    const auto value = strictReal(text);
    if (!value)
        return std::nullopt;
    return roundedInt16(*value);
}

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

double numberTextValue(double value)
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

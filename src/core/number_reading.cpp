// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_reading.h"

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

}  // namespace battenley

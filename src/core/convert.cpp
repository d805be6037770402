#include "core/convert.h"

#include <array>
#include <charconv>
#include <cmath>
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
        const auto [end, ec] = std::from_chars(data(), data() + size_, v, std::chars_format::general);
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
        const auto res = std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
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

// Most career values are short whole numbers: read those without the
// general machinery. Gives nothing when the text is anything else.
std::optional<double> plainWholeNumber(std::string_view text)
{
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        i = 1;
    const std::size_t digits = text.size() - i;
    if (digits == 0 || digits > 15)
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return static_cast<double>(negative ? -value : value);
}

// Writes `value` (finite, rounded to 15 significant digits) in plain decimal
// form into `buf`, returns the length.
std::size_t formatNumber(double value, char* buf, std::size_t capacity)
{
    if (value == 0 || !std::isfinite(value)) {
        buf[0] = '0';
        return 1;
    }
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        const auto res = std::to_chars(buf, buf + capacity, static_cast<std::int64_t>(value));
        return static_cast<std::size_t>(res.ptr - buf);
    }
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

}  // namespace

double lenientParse(std::string_view text)
{
    if (const auto whole = plainWholeNumber(text))
        return *whole;
    NumberBuffer buffer;
    int digits = 0;
    scanNumber(text, 0, isLenientBlank, buffer, digits);
    if (digits == 0)
        return 0;
    return buffer.value().value_or(0.0);
}

std::optional<double> strictReal(std::string_view text)
{
    if (const auto whole = plainWholeNumber(text))
        return *whole == 0 ? 0.0 : *whole;
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isStrictBlank(text[first]))
        ++first;
    while (last > first && isStrictBlank(text[last - 1]))
        --last;
    const std::string_view core = text.substr(first, last - first);
    NumberBuffer buffer;
    int digits = 0;
    const std::size_t stop = scanNumber(core, 0, [](char) { return false; }, buffer, digits);
    if (digits == 0 || stop != core.size())
        return std::nullopt;
    const auto value = buffer.value();
    if (value && *value == 0)
        return 0.0;  // "-0" reads as plain zero
    return value;
}

double roundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5)
        return below + 1;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

std::optional<std::int16_t> strictInt16(std::string_view text)
{
    const auto value = strictReal(text);
    if (!value)
        return std::nullopt;
    const double rounded = roundHalfEven(*value);
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

void assignIntegerText(std::string& out, std::int64_t value)
{
    std::array<char, 24> buf;
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    out.assign(buf.data(), res.ptr);
}

void assignNumberText(std::string& out, double value)
{
    std::array<char, kNumberTextCapacity> buf;
    out.assign(buf.data(), formatNumber(value, buf.data(), buf.size()));
}

double numberTextValue(double value)
{
    std::array<char, kNumberTextCapacity> buf;
    return lenientParse(std::string_view(buf.data(), formatNumber(value, buf.data(), buf.size())));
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

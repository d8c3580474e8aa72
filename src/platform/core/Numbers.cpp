/*
 * Converts doubles to integers and to text, and text to doubles. The take... helpers each cut what
 * they understand off the front of a string_view, and unreadable text gives NaN instead of an
 * exception. Their callers decide what a remainder means: stringToNumber() rejects it,
 * parseFloat() and parseInt() ignore it. numberToString() in turn uses parseInt() to read back an
 * exponent.
 */
#include "platform/core/Numbers.h"

#include "platform/core/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace mq {

namespace {

constexpr double TWO_TO_32 = 4294967296.0;
constexpr double TWO_TO_63 = 9223372036854775808.0;
/// Numbers are written without an exponent from 1e-6 up to, but not including, 1e21.
constexpr int MAX_PLAIN_DIGITS = 21;
constexpr int MAX_LEADING_ZEROS = 5;

/// Takes a leading sign off the text and returns it as a factor.
double takeSign(std::string_view& text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative ? -1 : 1;
}

bool hasHexPrefix(std::string_view text)
{
    return text.starts_with("0x") || text.starts_with("0X");
}

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    const char lower = static_cast<char>(c | 0x20);
    // Letters count from 10 to 35 in either case. Any other character gets a value above every
    // radix, so a single comparison with the radix ends a number.
    return lower >= 'a' && lower <= 'z' ? lower - 'a' + 10 : std::numeric_limits<int>::max();
}

double takeDigits(std::string_view& text, int radix)
{
    if (text.empty() || digitValue(text.front()) >= radix)
        return NaN;
    double value = 0;
    // Summing in a double cannot overflow an integer, but long numbers lose precision beyond 2^53.
    for (; !text.empty() && digitValue(text.front()) < radix; text.remove_prefix(1))
        value = value * radix + digitValue(text.front());
    return value;
}

double takeDecimal(std::string_view& text)
{
    constexpr std::string_view infinity = "Infinity";
    if (text.starts_with(infinity)) {
        text.remove_prefix(infinity.size());
        return Infinity;
    }
    // from_chars would also take "inf", "nan" and a second sign.
    if (text.empty() || (digitValue(text.front()) >= 10 && text.front() != '.'))
        return NaN;
    double value = NaN;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For a number out of range from_chars leaves `value` alone but still reports where the number
    // ends. strtod then supplies the limit: "1e999" gives Infinity and "1e-999" gives 0. It needs
    // the copy because a string_view has no terminating zero.
    if (error == std::errc::result_out_of_range)
        value = std::strtod(std::string(text.substr(0, static_cast<std::size_t>(end - text.data()))).c_str(), nullptr);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

} // namespace

int detail::wrap32(double value)
{
    if (!std::isfinite(value))
        return 0;
    // The remainder lies within 2^32 of zero and so fits 64 bits; the cast to int then keeps the
    // low 32 bits. 4294967301 gives 5, and 3000000000 gives -1294967296.
    return static_cast<int>(static_cast<std::int64_t>(std::fmod(value, TWO_TO_32)));
}

std::int64_t trunc64(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 itself is one more than the largest int64, so it must saturate too; casting it would be
    // undefined.
    if (value >= TWO_TO_63)
        return std::numeric_limits<std::int64_t>::max();
    return value <= -TWO_TO_63 ? std::numeric_limits<std::int64_t>::min() : static_cast<std::int64_t>(value);
}

double roundHalfUp(double value)
{
    const double below = std::floor(value);
    // Adding 0.5 before the floor would round 0.49999999999999994 up to 1, because the sum itself
    // is rounded. For infinities the difference is NaN, the comparison fails and the value is
    // returned unchanged.
    return value - below >= 0.5 ? below + 1 : below;
}

std::string numberToString(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (value == 0)
        return "0";
    if (value < 0)
        return "-" + numberToString(-value);
    if (std::isinf(value))
        return "Infinity";

    char buffer[32];
    const std::string_view scientific(
        buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr);
    const std::size_t exponentAt = scientific.find('e');
    const std::string_view mantissa = scientific.substr(0, exponentAt);
    // Reads "+03" as 3, which drops the padding zero that to_chars writes, so 1e21 comes out as
    // "1e+21".
    const int exponent = trunc32(parseInt(scientific.substr(exponentAt + 1)));
    if (exponent >= MAX_PLAIN_DIGITS || exponent < -MAX_LEADING_ZEROS - 1)
        return fmt::format("{}e{:+}", mantissa, exponent);

    std::string digits(mantissa);
    std::erase(digits, '.');
    // 0.05 is "5e-02": one zero goes between the point and the digits.
    if (exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    // 1234.5 has the digits "12345" and exponent 3, so the point goes after four digits. 1200 has
    // only "12" and is filled up with zeros.
    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() > wholeDigits)
        digits.insert(wholeDigits, 1, '.');
    else
        digits.resize(wholeDigits, '0');
    return digits;
}

std::string toFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return numberToString(value);
    // Replaces a negative zero, which would otherwise be printed with its sign.
    if (value == 0)
        value = 0;
    // The formatter rounds exact halves to even; one step outward makes them round away from zero.
    const double scaled = std::ldexp(value, decimals + 1);
    // A double lies exactly between two results only if it is an odd multiple of 1 / 2^(decimals +
    // 1). With two decimals, 0.125 * 8 is 1, so it is nudged and gives "0.13"; 1.005 * 8 is not
    // whole, so the formatter rounds it as stored.
    const bool exactHalf = std::abs(std::fmod(scaled, 2)) == 1;
    return fmt::format("{:.{}f}", exactHalf ? std::nextafter(value, value * 2) : value, decimals);
}

double stringToNumber(std::string_view text)
{
    text = trim(text);
    if (text.empty())
        return 0;
    const double sign = takeSign(text);
    const bool hex = hasHexPrefix(text);
    if (hex)
        text.remove_prefix(2);
    const double value = hex ? takeDigits(text, 16) : takeDecimal(text);
    // Anything left over spoils the number: "12px" is NaN here, though parseFloat() makes it 12.
    return text.empty() ? sign * value : NaN;
}

double parseFloat(std::string_view text)
{
    text = trim(text);
    const double sign = takeSign(text);
    return sign * takeDecimal(text);
}

double parseInt(std::string_view text, int radix)
{
    text = trim(text);
    const double sign = takeSign(text);
    // With any other radix the "0" is an ordinary digit and reading stops at the "x", so "0x1F" in
    // radix 10 gives 0.
    if ((radix == 0 || radix == 16) && hasHexPrefix(text)) {
        text.remove_prefix(2);
        radix = 16;
    }
    return sign * takeDigits(text, radix == 0 ? 10 : radix);
}

} // namespace mq

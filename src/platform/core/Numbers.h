#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace mq {

/// "Not set", wherever a number may be missing.
inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double Infinity = std::numeric_limits<double>::infinity();

namespace detail {
int wrap32(double value);
}

/// The only way from a double to an int: cuts toward zero, wraps modulo 2^32, and gives 0 for NaN and infinities.
inline int trunc32(double value)
{
    return value > -2147483649.0 && value < 2147483648.0 ? static_cast<int>(value) : detail::wrap32(value);
}

/// For millisecond stamps: cuts toward zero, saturates, and gives 0 for NaN.
std::int64_t trunc64(double value);

/// The nearest whole number; halves go up (-2.5 gives -2).
double roundHalfUp(double value);

/// The shortest text that reads back as the same number: "3", "0.5", "1e+21", "NaN", "-Infinity".
std::string numberToString(double value);

/// The number with exactly that many decimals; halves go away from zero.
std::string toFixed(double value, int decimals);

/// The whole text as a number (decimal or "0x" hexadecimal). Blanks around it are allowed, no text at all is 0,
/// anything else is NaN.
double stringToNumber(std::string_view text);

/// The decimal number that the text begins with ("1.5s" gives 1.5), or NaN.
double parseFloat(std::string_view text);

/// The whole number that the text begins with, or NaN. Radix 0 means 10, or 16 after "0x".
double parseInt(std::string_view text, int radix = 0);

} // namespace mq

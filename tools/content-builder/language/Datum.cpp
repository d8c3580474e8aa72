/*
 * Implements the loosely typed values of the source language, the nested scopes that hold them,
 * and the splitting of lists. Whether a value counts as a number is decided in asNumber(), on
 * which comparison and truth also rest.
 */
#include "language/Datum.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace mq::builder {

std::optional<double> Datum::asNumber() const
{
    if (const auto* number = std::get_if<double>(&_value))
        return *number;
    const auto& text = std::get<std::string>(_value);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be used up: "12" is a number, while "12px" and " 12" remain texts.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

double Datum::number() const
{
    if (const auto number = asNumber())
        return *number;
    throw std::runtime_error(fmt::format("'{}' is not a number", text()));
}

std::string Datum::text() const
{
    if (const auto* text = std::get_if<std::string>(&_value))
        return *text;
    const double number = std::get<double>(_value);
    if (!std::isfinite(number))
        throw std::runtime_error("the result is not a finite number");
    // Four decimals are finer than any pixel; adding zero turns -0 into 0.
    return fmt::format("{}", std::round(number * 1e4) / 1e4 + 0.0);
}

bool Datum::isTrue() const
{
    const auto number = asNumber();
    // "0.0" is false because it reads as zero, while a word such as "no" is true.
    return number ? *number != 0 : !text().empty();
}

bool Datum::operator==(const Datum& other) const
{
    const auto left = asNumber();
    const auto right = other.asNumber();
    // Two numbers compare by value, so "1.0" equals 1; if either side is no number, both are
    // compared as texts.
    return left && right ? *left == *right : text() == other.text();
}

const Datum& Scope::get(std::string_view name) const
{
    // The innermost scope wins, so an inner name hides an outer one. The outer scopes are only
    // pointed to and must outlive this one.
    for (const Scope* scope = this; scope; scope = scope->_outer) {
        if (const auto found = scope->_values.find(name); found != scope->_values.end())
            return found->second;
    }
    throw std::runtime_error(fmt::format("unknown name '{}'", name));
}

std::vector<std::string> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        const auto end = text.find_first_of(separators, start);
        // For the last piece end is npos; substr then stops at the end of the text, and the next
        // search returns npos and ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

} // namespace mq::builder

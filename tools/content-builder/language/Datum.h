#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mq::builder {

/// A value of the source language: a number or a text. A text that spells a number serves as one.
class Datum {
public:
    Datum(double number = 0) : _value(number) {}
    Datum(std::string text) : _value(std::move(text)) {}

    /// Throws when the value is no number.
    double number() const;
    std::string text() const;
    /// False for zero and for the empty text.
    bool isTrue() const;

    bool operator==(const Datum& other) const;

private:
    std::optional<double> asNumber() const;

    std::variant<double, std::string> _value;
};

/// Named values. A name that a scope lacks is looked up in the scope around it.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : _outer(outer) {}

    void set(std::string name, Datum value) { _values.insert_or_assign(std::move(name), std::move(value)); }
    /// Throws for an unknown name.
    const Datum& get(std::string_view name) const;

private:
    const Scope* _outer;
    std::map<std::string, Datum, std::less<>> _values;
};

/// The non-empty pieces of a text between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

} // namespace mq::builder

#pragma once

#include "platform/core/Error.h"
#include "platform/core/Ref.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mq::app {

/// A text from outside the game's own data, such as a player's name. It is shown exactly as received: braces in it
/// are never read as macros.
struct DistrustedString {
    std::string source;
};

class IMacroSolver;

/// What a name in a macro stands for: nothing, a text, a distrusted text, or a solver for the rest of a dotted path.
class MacroValue {
public:
    MacroValue() = default;
    MacroValue(std::string text) : _content(std::move(text)) {}
    MacroValue(const char* text) : _content(std::string(text)) {}
    template <class T>
        requires std::is_arithmetic_v<T>
    MacroValue(T number) : _content(textOf(static_cast<double>(number)))
    {
    }
    MacroValue(bool flag) : MacroValue(flag ? "true" : "false") {}
    MacroValue(const Error& error) : MacroValue(error.what()) {}
    MacroValue(DistrustedString text) : _content(std::move(text)) {}
    template <class Solver> MacroValue(const Ref<Solver>& solver)
    {
        if (solver)
            _content = Ref<const IMacroSolver>(solver);
    }

    bool isNothing() const { return std::holds_alternative<std::monostate>(_content); }
    const std::string* text() const { return std::get_if<std::string>(&_content); }
    const DistrustedString* distrusted() const { return std::get_if<DistrustedString>(&_content); }
    const IMacroSolver* solver() const;

private:
    static std::string textOf(double number);

    std::variant<std::monostate, std::string, DistrustedString, Ref<const IMacroSolver>> _content;
};

/// Answers the names that a text's macros ask for.
class IMacroSolver {
public:
    virtual ~IMacroSolver() = default;

    virtual MacroValue solveMacroName(std::string_view name) const = 0;
};

/// The solver that is just a list of names and values: `{{"count", 3}, {"name", DistrustedString{name}}}`.
class MacroValues final : public IMacroSolver {
public:
    struct Entry {
        std::string name;
        MacroValue value;
    };

    MacroValues() = default;
    MacroValues(std::initializer_list<Entry> entries) : _entries(entries) {}

    void set(std::string name, MacroValue value);
    MacroValue solveMacroName(std::string_view name) const override;

private:
    std::vector<Entry> _entries;
};

} // namespace mq::app

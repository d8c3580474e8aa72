/*
 * Holds the out-of-line parts of macro values and the name list, which is searched in order.
 */
#include "app/locale/MacroValue.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace mq::app {

const IMacroSolver* MacroValue::solver() const
{
    const auto* solver = std::get_if<Ref<const IMacroSolver>>(&_content);
    return solver ? solver->get() : nullptr;
}

std::string MacroValue::textOf(double number)
{
    return numberToString(number);
}

void MacroValues::set(std::string name, MacroValue value)
{
    // Removing old entries first matters because solveMacroName returns the first match, and an
    // appended duplicate would stay hidden behind the old value.
    std::erase_if(_entries, [&](const Entry& entry) { return entry.name == name; });
    _entries.push_back({std::move(name), std::move(value)});
}

MacroValue MacroValues::solveMacroName(std::string_view name) const
{
    const auto found = std::ranges::find(_entries, name, &Entry::name);
    return found == _entries.end() ? MacroValue() : found->value;
}

} // namespace mq::app

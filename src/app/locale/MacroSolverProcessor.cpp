/*
 * Splits a dotted path and follows it from solver to solver, first from the call's own solver and
 * then from the global ones, and throws unless it ends in a text or a distrusted string.
 */
#include "app/locale/MacroSolverProcessor.h"

#include "app/locale/MacroError.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace mq::app {

namespace {

MacroValue walk(const IMacroSolver& start, const std::vector<std::string>& segments)
{
    MacroValue value = start.solveMacroName(segments.front());
    // A step into something that is not a solver gives nothing, and so do all later steps.
    for (std::size_t index = 1; index < segments.size(); ++index)
        value = value.solver() ? value.solver()->solveMacroName(segments[index]) : MacroValue();
    return value;
}

} // namespace

void MacroSolverProcessor::setGlobalMacroSolver(std::string name, Ref<const IMacroSolver> solver)
{
    if (solver)
        _globalSolvers.set(std::move(name), solver);
}

MacroValue MacroSolverProcessor::solveMacroPath(std::string_view path, const IMacroSolver* solver) const
{
    const auto segments = split(path, ".");
    if (std::ranges::count(segments, "") > 0)
        throw MacroError(fmt::format("wrong macro: {{{}}}", path));

    MacroValue value = solver ? walk(*solver, segments) : MacroValue();
    // The whole path is tried again, so a global "player" can answer {player.name} when the call's
    // own "player" has no "name".
    if (value.isNothing())
        value = walk(_globalSolvers, segments);

    if (value.isNothing())
        throw MacroError(fmt::format("failed to resolve {{{}}}", path));
    if (value.solver())
        throw MacroError(fmt::format("wrong result type: {{{}}} resolved to [object Object]", path));
    return value;
}

} // namespace mq::app

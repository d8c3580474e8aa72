#pragma once

#include "app/locale/MacroValue.h"

namespace mq::app {

/// Finds the value of a path macro such as {count} or {player.name}.
class MacroSolverProcessor {
public:
    void setGlobalMacroSolver(std::string name, Ref<const IMacroSolver> solver);

    /// A text or a distrusted string, from `solver` or else from the global solvers. Throws MacroError.
    MacroValue solveMacroPath(std::string_view path, const IMacroSolver* solver) const;

private:
    MacroValues _globalSolvers;
};

} // namespace mq::app

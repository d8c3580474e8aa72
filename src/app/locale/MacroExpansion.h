#pragma once

#include "app/locale/MacroFuncProcessor.h"
#include "app/locale/MacroSolverProcessor.h"

namespace mq::app {

/// The expansion of one text. Macros are replaced one at a time, paths before functions, until none is left.
/// Meanwhile a distrusted string is only a marker, "<tbds1>", and its content goes in at the very end.
class MacroExpansion {
public:
    struct Fault {
        std::string macro;
        std::string message;
    };

    MacroExpansion(const MacroSolverProcessor& paths, const BaseMacroFuncProcessor& functions,
                   const IMacroSolver* solver, TextTarget target);

    std::string run(std::string text);
    const std::vector<Fault>& faults() const { return _faults; }

private:
    struct Macro;

    static std::optional<Macro> nextMacro(std::string_view text);
    std::string resolve(const Macro& macro);
    std::string resolvePath(const Macro& macro);
    std::string resolveFunction(const Macro& macro);
    /// The distrusted string that `marker` stands for, or null.
    std::string* getDistrustedStringSource(std::string_view marker);
    std::string restoreDistrusted(std::string_view text);

    const MacroSolverProcessor& _paths;
    const BaseMacroFuncProcessor& _functions;
    const IMacroSolver* _solver;
    TextTarget _target;
    std::vector<std::string> _distrusted;
    std::vector<Fault> _faults;
};

} // namespace mq::app

#pragma once

#include "app/locale/MacroFuncProcessor.h"
#include "app/locale/MacroSolverProcessor.h"

#include <memory>

namespace mq::app {

/// The text catalogue itself. An empty code or "ru" selects the Russian plural rule, any other the English one.
class BaseLocale final : public Object, public ILocale {
public:
    explicit BaseLocale(std::string code);

    const std::string& code() const override { return _code; }
    void loadSource(std::string_view key, std::string text) override;
    std::optional<std::string> getSourceText(std::string_view key) const override;
    void setGlobalMacroSolver(std::string name, Ref<const IMacroSolver> solver) override;
    void addGlobalMacroFunc(std::string name, MacroFunc function) override;
    std::string processMacro(std::string_view text, const IMacroSolver* solver, TextTarget target) const override;
    std::optional<std::string> getText(std::string_view key, const IMacroSolver* solver,
                                       TextTarget target) const override;
    Ref<ILocale> getChild(std::string_view prefix) override;

private:
    std::string expand(std::string_view text, std::string_view key, const IMacroSolver* solver,
                       TextTarget target) const;

    std::string _code;
    std::map<std::string, std::string, std::less<>> _sources;
    MacroSolverProcessor _paths;
    std::unique_ptr<BaseMacroFuncProcessor> _functions;
};

} // namespace mq::app

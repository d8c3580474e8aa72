/*
 * A view over another locale that keeps a shared reference to its base and a path for the keys.
 * The base alone supplies the language code, so a view cannot differ from it in that.
 */
#pragma once

#include "app/locale/ILocale.h"

namespace mq::app {

/// One branch of a catalogue: every key gets the base path in front.
class ChildLocale final : public ILocale {
public:
    ChildLocale(Ref<ILocale> base, std::string_view prefix);

    const std::string& code() const override { return _base->code(); }
    void loadSource(std::string_view key, std::string text) override;
    std::optional<std::string> getSourceText(std::string_view key) const override;
    void setGlobalMacroSolver(std::string name, Ref<const IMacroSolver> solver) override;
    void addGlobalMacroFunc(std::string name, MacroFunc function) override;
    std::string processMacro(std::string_view text, const IMacroSolver* solver, TextTarget target) const override;
    std::optional<std::string> getText(std::string_view key, const IMacroSolver* solver,
                                       TextTarget target) const override;
    Ref<ILocale> getChild(std::string_view prefix) override;

private:
    // Nothing is put between the two parts, so _basePath has to carry its own final dot: "shop."
    // and "title" give "shop.title". An empty key gives _basePath itself.
    std::string fullKey(std::string_view key) const { return _basePath + std::string(key); }

    Ref<ILocale> _base;
    std::string _basePath;
};

} // namespace mq::app

#pragma once

#include "app/locale/ILocale.h"

#include <cstdint>
#include <map>

namespace mq::app {

/// Runs function macros such as {num(3):card|cards}. A subclass brings a language's plural rule.
class BaseMacroFuncProcessor {
public:
    virtual ~BaseMacroFuncProcessor() = default;

    void addGlobalMacroFunc(std::string name, MacroFunc function);
    /// Throws MacroError.
    std::string processMacroFunc(const std::string& name, const std::string& argument, const std::string& body) const;
    /// Whether the function only puts tags around its body.
    static bool addsMarkup(std::string_view name);

    /// Which plural form goes with a number that is not negative.
    virtual std::size_t getNumeralIndex(std::int64_t) const { return 0; }

private:
    std::string pluralForm(const std::string& argument, const std::string& body) const;

    std::map<std::string, MacroFunc> _extraFunctions;
};

/// Three forms: one, few, many.
class RUMacroFuncProcessor final : public BaseMacroFuncProcessor {
public:
    std::size_t getNumeralIndex(std::int64_t number) const override;
};

/// Two forms: one, other.
class ENMacroFuncProcessor final : public BaseMacroFuncProcessor {
public:
    std::size_t getNumeralIndex(std::int64_t number) const override { return number == 1 ? 0 : 1; }
};

} // namespace mq::app

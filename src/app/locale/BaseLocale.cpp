#include "app/locale/BaseLocale.h"

#include "app/locale/ChildLocale.h"
#include "app/locale/MacroExpansion.h"
#include "platform/core/Value.h"
#include "util/ServerReporter.h"
#include "util/log/ILogger.h"

namespace mq::app {

namespace {

void report(const MacroExpansion::Fault& fault, std::string_view text, std::string_view key)
{
    Value record = Value::object({{"sourceText", text}, {"error", fault.message}, {"failedMacros", fault.macro}});
    if (!key.empty())
        record.set("sourcePath", key);
    logger().logWarning("LOCALE ERROR!", LoggerContentType::OBJECT_LAZYPACKING, record);
    ServerReporter::instance().logInfo("Locale Error", fault.message);
}

} // namespace

BaseLocale::BaseLocale(std::string code) : _code(std::move(code))
{
    if (_code.empty() || _code == "ru")
        _functions = std::make_unique<RUMacroFuncProcessor>();
    else
        _functions = std::make_unique<ENMacroFuncProcessor>();
}

void BaseLocale::loadSource(std::string_view key, std::string text)
{
    if (!key.empty())
        _sources[std::string(key)] = std::move(text);
}

std::optional<std::string> BaseLocale::getSourceText(std::string_view key) const
{
    const auto found = _sources.find(key);
    if (found == _sources.end())
        return {};
    return found->second;
}

void BaseLocale::setGlobalMacroSolver(std::string name, Ref<const IMacroSolver> solver)
{
    _paths.setGlobalMacroSolver(std::move(name), std::move(solver));
}

void BaseLocale::addGlobalMacroFunc(std::string name, MacroFunc function)
{
    _functions->addGlobalMacroFunc(std::move(name), std::move(function));
}

std::string BaseLocale::processMacro(std::string_view text, const IMacroSolver* solver, TextTarget target) const
{
    return expand(text, {}, solver, target);
}

std::optional<std::string> BaseLocale::getText(std::string_view key, const IMacroSolver* solver,
                                               TextTarget target) const
{
    const auto source = getSourceText(key);
    if (!source)
        return {};
    return expand(*source, key, solver, target);
}

Ref<ILocale> BaseLocale::getChild(std::string_view prefix)
{
    return create<ChildLocale>(this, prefix);
}

std::string BaseLocale::expand(std::string_view text, std::string_view key, const IMacroSolver* solver,
                               TextTarget target) const
{
    MacroExpansion expansion(_paths, *_functions, solver, target);
    std::string result = expansion.run(std::string(text));
    for (const auto& fault : expansion.faults())
        report(fault, text, key);
    return result;
}

} // namespace mq::app

#include "app/locale/ChildLocale.h"

namespace mq::app {

ChildLocale::ChildLocale(Ref<ILocale> base, std::string_view prefix)
    : _base(std::move(base)), _basePath(std::string(prefix) + '.')
{
}

void ChildLocale::loadSource(std::string_view key, std::string text)
{
    if (!key.empty())
        _base->loadSource(fullKey(key), std::move(text));
}

std::optional<std::string> ChildLocale::getSourceText(std::string_view key) const
{
    return _base->getSourceText(fullKey(key));
}

void ChildLocale::setGlobalMacroSolver(std::string name, Ref<const IMacroSolver> solver)
{
    _base->setGlobalMacroSolver(std::move(name), std::move(solver));
}

void ChildLocale::addGlobalMacroFunc(std::string name, MacroFunc function)
{
    _base->addGlobalMacroFunc(std::move(name), std::move(function));
}

std::string ChildLocale::processMacro(std::string_view text, const IMacroSolver* solver, TextTarget target) const
{
    return _base->processMacro(text, solver, target);
}

std::optional<std::string> ChildLocale::getText(std::string_view key, const IMacroSolver* solver,
                                                TextTarget target) const
{
    return _base->getText(fullKey(key), solver, target);
}

Ref<ILocale> ChildLocale::getChild(std::string_view prefix)
{
    return _base->getChild(fullKey(prefix));
}

} // namespace mq::app

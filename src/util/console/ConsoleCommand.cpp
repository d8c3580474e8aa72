#include "util/console/ConsoleCommand.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <cmath>

namespace mq {

namespace {

const char* nameOf(ConsoleArgType type)
{
    if (type == ConsoleArgType::Int)
        return "int";
    return type == ConsoleArgType::Number ? "Number" : "String";
}

} // namespace

const Value& ConsoleArgs::at(std::size_t index) const
{
    if (!has(index))
        throw Error(fmt::format("Argument count mismatch: expected at least {}, got {}", index + 1, size()));
    return _values[index];
}

ConsoleCommand::ConsoleCommand(std::string name, ConsoleHandler handler, const std::string& description,
                               bool hideConsole, std::vector<std::string> argsNames,
                               std::vector<ConsoleArgType> argsTypes)
    : _name(std::move(name)), _handler(std::move(handler)),
      _description(description.empty() ? "" : " – " + description), _isHideConsole(hideConsole),
      _argsNames(std::move(argsNames)), _argsTypes(std::move(argsTypes))
{
    for (std::size_t i = 0; i < _argsNames.size() && i < _argsTypes.size(); ++i)
        _argsHint += fmt::format(" {}:{}", _argsNames[i], nameOf(_argsTypes[i]));
}

void ConsoleCommand::apply(std::vector<Value> args, const Handler<const std::string&>& writeLine) const
{
    bool allFit = true;
    for (std::size_t i = 0; i < args.size() && i < _argsTypes.size(); ++i) {
        const ConsoleArgType type = _argsTypes[i];
        if (type == ConsoleArgType::String)
            continue;
        const std::string typed = args[i].toString();
        const double number = type == ConsoleArgType::Int ? parseInt(typed) : parseFloat(typed);
        if (std::isnan(number)) {
            writeLine(fmt::format("Argument №{} {} is not {}", i, typed, nameOf(type)));
            allFit = false;
        }
        args[i] = type == ConsoleArgType::Int ? trunc32(number) : number;
    }
    if (allFit)
        _handler(ConsoleArgs(std::move(args)));
}

} // namespace mq

/*
 * Gives commands a checked way into the registry and prints the built-in help. The work goes
 * through one ConsoleProcessor, made in init: a registration is checked here and then handed over,
 * while output and execution are simply forwarded. The panel reaches that same processor through
 * the static accessor, so lines written here turn up in its output. The built-in commands register
 * by the same route as any others.
 */
#include "util/console/ConsoleImplementator.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "util/console/ConsoleProcessor.h"

#include <fmt/format.h>

#include <algorithm>

namespace mq {

namespace {

constexpr const char* HELP_LINES[] = {
    "Введите «commands» для отображения всех доступных команд",
    "Вводить можно лишь буквы, цифры, знак вопроса, точка и пробел",
    "Регистр букв не имеет значения",
    "Пробел используется только для разделения команд и аргументов",
    "Точка используется только в аргументах - например, при вводе чисел с дробной частью",
    "Enter автозавершает команду самой похожей или исполняет введенную команду",
    "Стрелки вверх и вниз в пустом поле позволяет выбрать ранее введенную команду",
    "Также они используются для выбора автозавершения из предложенных команд",
    "Вы можете тянуть мышью за боковые поля для изменения размера консоли",
    "Двойной клик по ним переключает между полным и кратким отображением консоли",
    "",
    "Альтернативные клавиши для работы с консолью в Chrome:",
    R"(Backspace: "-", Enter: "=")",
    R"(Стреклки вверх и вниз: "]" и "[")",
};

} // namespace

Ref<ConsoleProcessor> ConsoleImplementator::processor()
{
    // The weak instance is empty once the last owner lets go, so a caller must be ready for null.
    return instance ? instance->_processor : nullptr;
}

void ConsoleImplementator::init()
{
    // Comes first, since the greeting and the registrations below already go through the
    // processor.
    _processor = create<ConsoleProcessor>();
    instance = this;
    writeLine("Введите «?» or «help» для помощи по использонию консоли");
    for (const char* name : {"?", "help"})
        addCommand(name, {this, &ConsoleImplementator::writeHelp}, "помощь по использованию консоли");
    addCommand("commands", {this, &ConsoleImplementator::writeCommands}, "вывести все доступные команды");
}

Ref<ConsoleCommand> ConsoleImplementator::addCommand(std::string name, ConsoleHandler handler,
                                                     const std::string& description, bool hideConsole,
                                                     std::vector<std::string> argsNames,
                                                     std::vector<ConsoleArgType> argsTypes)
{
    return pushCommand(create<ConsoleCommand>(std::move(name), std::move(handler), description, hideConsole,
                                              std::move(argsNames), std::move(argsTypes)));
}

Ref<ConsoleCommand> ConsoleImplementator::pushCommand(Ref<ConsoleCommand> command)
{
    checkCommand(*command);
    // Reached only when the checks have passed, so a command they refuse leaves the registry as it
    // was. A name that the completion index refuses throws from here, with the command already
    // registered.
    _processor->addCommand(command);
    return command;
}

Ref<ConsoleCommand> ConsoleImplementator::removeCommandByName(const std::string& name)
{
    return _processor->removeCommandByName(name);
}

Ref<ConsoleCommand> ConsoleImplementator::removeCommand(const Ref<ConsoleCommand>& command)
{
    return _processor->removeCommand(command);
}

void ConsoleImplementator::writeLine(std::string_view text)
{
    _processor->writeLine(text);
}

void ConsoleImplementator::writeTabLine(std::string_view text)
{
    writeLine(fmt::format("\t{}", text));
}

void ConsoleImplementator::applyCommand(const std::string& name, std::vector<Value> args)
{
    // No typed line is passed on, which keeps the call out of the input history. The result is
    // dropped, since an unknown name has already been reported in the output.
    _processor->applyCommand(name, std::move(args));
}

void ConsoleImplementator::checkCommand(const ConsoleCommand& command) const
{
    if (command.name().empty())
        throw Error("Console: name must not be a null!");
    // Counted in characters, not bytes: a Cyrillic name of 64 letters takes 128 bytes in UTF-8 and
    // still passes.
    if (utf8::length(command.name()) > ConsoleCommand::MAX_COMMAND_LENGTH)
        throw Error(fmt::format("Console: maximum name length is {}!", ConsoleCommand::MAX_COMMAND_LENGTH));
    if (_processor->isNameAdded(command.name()))
        throw Error(fmt::format(R"(Console: name "{}" already used!)", command.name()));
    if (!command.handler())
        throw Error("Console: handler must not be a null!");
    // Tells a missing list from lists of unequal size: two names with no types fail here, two
    // names with one type fail at the next check.
    if (command.argsNames().empty() != command.argsTypes().empty())
        throw Error("Console: argsNames and argsTypes must both be a null or both not be a null!");
    if (command.argsNames().size() != command.argsTypes().size())
        throw Error("Console: argsNames and argsTypes must have the same length!");
}

void ConsoleImplementator::writeHelp()
{
    writeLine("Помощь по использованию консоли:");
    for (const char* line : HELP_LINES)
        writeTabLine(line);
}

void ConsoleImplementator::writeCommands()
{
    std::vector<Ref<ConsoleCommand>> commands;
    for (const auto& [name, command] : _processor->addedCommands().dictionary())
        commands.push_back(command);
    // Letter case is folded for the comparison alone. Names that differ only in case compare equal
    // and keep the order in which the dictionary gave them.
    std::ranges::stable_sort(commands, {},
                             [](const Ref<ConsoleCommand>& command) { return utf8::toLower(command->name()); });

    writeLine("Доступные команды:");
    for (const Ref<ConsoleCommand>& command : commands) {
        // The hint starts with a space of its own, so only the closing one is added: " id:int"
        // becomes "( id:int )".
        const std::string arguments = command->argsHint().empty() ? "" : "(" + command->argsHint() + " )";
        writeTabLine(command->name() + arguments + command->description());
    }
}

} // namespace mq

#pragma once

#include "util/console/ConsoleCommand.h"

#include <string_view>

namespace mq {

/// The registry of developer commands, and their output.
///
///     console->addCommand("set_fps", {this, [this](const ConsoleArgs& args) { setFps(args.getNumber(0)); }},
///                         "установить FPS", false, {"fps"}, {ConsoleArgType::Number});
class IConsole {
public:
    virtual ~IConsole() = default;

    /// Throws for a name that is taken or unfit, an empty handler, or argument lists that do not match.
    virtual Ref<ConsoleCommand> addCommand(std::string name, ConsoleHandler handler, const std::string& description,
                                           bool hideConsole = false, std::vector<std::string> argsNames = {},
                                           std::vector<ConsoleArgType> argsTypes = {}) = 0;
    /// Registers a command made by the caller, with the same checks.
    virtual Ref<ConsoleCommand> pushCommand(Ref<ConsoleCommand> command) = 0;
    /// Both give the removed command, if there was one of that name.
    virtual Ref<ConsoleCommand> removeCommandByName(const std::string& name) = 0;
    virtual Ref<ConsoleCommand> removeCommand(const Ref<ConsoleCommand>& command) = 0;

    virtual void writeLine(std::string_view text = {}) = 0;
    virtual void writeTabLine(std::string_view text) = 0;

    /// Runs a command as if it had been typed, but leaves the input history alone.
    virtual void applyCommand(const std::string& name, std::vector<Value> args = {}) = 0;
};

} // namespace mq

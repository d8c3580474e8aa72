#pragma once

#include "util/console/IConsole.h"

namespace mq {

class ConsoleProcessor;

/// The developer console: checks what is registered, and brings the help and the list of commands.
class ConsoleImplementator final : public Object, public IConsole {
public:
    /// The console made last, for as long as somebody owns it.
    static inline Weak<ConsoleImplementator> instance;
    /// For the panel; empty while there is no console.
    static Ref<ConsoleProcessor> processor();

    Ref<ConsoleCommand> addCommand(std::string name, ConsoleHandler handler, const std::string& description,
                                   bool hideConsole = false, std::vector<std::string> argsNames = {},
                                   std::vector<ConsoleArgType> argsTypes = {}) override;
    Ref<ConsoleCommand> pushCommand(Ref<ConsoleCommand> command) override;
    Ref<ConsoleCommand> removeCommandByName(const std::string& name) override;
    Ref<ConsoleCommand> removeCommand(const Ref<ConsoleCommand>& command) override;
    void writeLine(std::string_view text = {}) override;
    void writeTabLine(std::string_view text) override;
    void applyCommand(const std::string& name, std::vector<Value> args = {}) override;

private:
    void init() override;
    void checkCommand(const ConsoleCommand& command) const;
    void writeHelp();
    void writeCommands();

    Ref<ConsoleProcessor> _processor;
};

} // namespace mq

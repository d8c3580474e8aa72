#pragma once

#include "platform/core/Handler.h"
#include "platform/core/Value.h"

#include <string>
#include <vector>

namespace mq {

enum class ConsoleArgType { Int, Number, String };

/// The values that a command was called with. Reading one that was not given throws; surplus values do no harm.
class ConsoleArgs {
public:
    explicit ConsoleArgs(std::vector<Value> values) : _values(std::move(values)) {}

    std::size_t size() const { return _values.size(); }
    /// For the arguments that may be left out.
    bool has(std::size_t index) const { return index < size(); }

    int getInt(std::size_t index) const { return at(index).toInt(); }
    double getNumber(std::size_t index) const { return at(index).toNumber(); }
    std::string getString(std::size_t index) const { return at(index).toString(); }

private:
    const Value& at(std::size_t index) const;

    std::vector<Value> _values;
};

/// The handler of a command without arguments need not take any.
using ConsoleHandler = Handler<const ConsoleArgs&>;

/// One developer command. Nothing about it is checked until it is registered.
class ConsoleCommand {
public:
    static constexpr std::size_t MAX_COMMAND_LENGTH = 64;

    ConsoleCommand(std::string name, ConsoleHandler handler, const std::string& description, bool hideConsole = false,
                   std::vector<std::string> argsNames = {}, std::vector<ConsoleArgType> argsTypes = {});

    const std::string& name() const { return _name; }
    const ConsoleHandler& handler() const { return _handler; }
    /// With the dash that sets it off from the name.
    const std::string& description() const { return _description; }
    /// The console panel closes before the command runs.
    bool isHideConsole() const { return _isHideConsole; }
    const std::vector<std::string>& argsNames() const { return _argsNames; }
    const std::vector<ConsoleArgType>& argsTypes() const { return _argsTypes; }
    /// " id:int count:int"
    const std::string& argsHint() const { return _argsHint; }

    /// Converts the declared numbers and runs the handler, unless a value is unfit: each such value gets a line of
    /// complaint, handed to `writeLine`.
    void apply(std::vector<Value> args, const Handler<const std::string&>& writeLine) const;

private:
    std::string _name;
    ConsoleHandler _handler;
    std::string _description;
    bool _isHideConsole;
    std::vector<std::string> _argsNames;
    std::vector<ConsoleArgType> _argsTypes;
    std::string _argsHint;
};

} // namespace mq

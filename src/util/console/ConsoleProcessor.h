#pragma once

#include "util/console/CharBinomialIndex/CharBinomialIndex.h"
#include "util/console/ConsoleCommand.h"

#include <optional>

namespace mq {

/// What the console needs of its panel.
class IConsolePanel {
public:
    virtual ~IConsolePanel() = default;

    virtual void hide() = 0;
};

/// The inside of the console, which its panel talks to: the commands, their suggestions, the output and the history of
/// typed lines.
class ConsoleProcessor : public Object {
public:
    static constexpr std::size_t SEARCH_RESULT_LENGTH = 10;
    static constexpr std::size_t INPUT_HISTORY_LENGTH = 10;

    /// Best first, then empty slots.
    using SearchResult = std::array<Ref<ConsoleCommand>, SEARCH_RESULT_LENGTH>;
    /// Most recent first, then empty lines.
    using InputHistory = std::array<std::string, INPUT_HISTORY_LENGTH>;

    /// A name that the completion index refuses throws, but stays runnable.
    void addCommand(const Ref<ConsoleCommand>& command);
    Ref<ConsoleCommand> removeCommandByName(const std::string& name);
    Ref<ConsoleCommand> removeCommand(const Ref<ConsoleCommand>& command)
    {
        return removeCommandByName(command->name());
    }
    bool isNameAdded(std::string_view name) const { return _addedCommands.isContainKey(name); }
    const AdvancedDictionary<Ref<ConsoleCommand>>& addedCommands() const { return _addedCommands; }

    /// Every search refills the same list.
    const SearchResult& search(const std::string& word);

    /// False when no command has exactly that name. `line` is the whole line as typed, for the history; a call from
    /// code has none. What the command's handler throws is not caught.
    bool applyCommand(const std::string& name, std::vector<Value> args = {}, const std::string& line = {});
    /// Kept on the device between runs.
    const InputHistory& inputedCommands();

    void writeLine(std::string_view text);
    /// The output written since the last call.
    std::string takeHistoryChanges();

    void setPanel(Weak<IConsolePanel> panel) { _panel = std::move(panel); }

private:
    void rememberLine(const std::string& line);

    Weak<IConsolePanel> _panel;
    AdvancedDictionary<Ref<ConsoleCommand>> _addedCommands;
    CharBinomialIndex _commandsIndex{ConsoleCommand::MAX_COMMAND_LENGTH};
    SearchResult _searchResult;
    std::string _historyChanges;
    std::optional<InputHistory> _inputedCommandsHistory;
};

} // namespace mq

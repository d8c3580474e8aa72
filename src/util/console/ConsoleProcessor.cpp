/*
 * Keeps commands in an exact-name dictionary and in a completion index, and holds output and typed
 * lines for the panel. A typed word goes through search for suggestions; the finished line goes
 * through applyCommand, which looks the name up exactly, records the line and runs the handler.
 * Output gathers in one string until it is taken, so what is written while the panel is hidden
 * waits there.
 */
#include "util/console/ConsoleProcessor.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/storage/LocalStore.h"
#include "util/ErrorProxy.h"
#include "util/log/ILogger.h"

#include <algorithm>

namespace mq {

namespace {

constexpr const char* HISTORY_STORE = "debugSharedObject";
constexpr const char* HISTORY_KEY = "commands";

/// The completion index works on pairs of characters.
bool isIndexable(const std::string& name)
{
    return utf8::length(name) >= 2;
}

ConsoleProcessor::InputHistory loadInputHistory()
{
    const Value saved = storage::LocalStore(HISTORY_STORE).get(HISTORY_KEY);
    ConsoleProcessor::InputHistory history;
    for (std::size_t i = 0; i < history.size(); ++i) {
        if (saved[i].isString())
            history[i] = saved[i].toString();
    }
    return history;
}

void saveInputHistory(const ConsoleProcessor::InputHistory& history)
{
    try {
        storage::LocalStore(HISTORY_STORE).set(HISTORY_KEY, Value::arrayOf(history));
    } catch (const Error& error) {
        // The command that was typed is still worth running.
        logger().logError("Console: can't save the input history", ErrorProxyFactory::create(error).toValue());
    }
}

} // namespace

void ConsoleProcessor::addCommand(const Ref<ConsoleCommand>& command)
{
    // The dictionary comes first so that the command can still be run if the index throws. A
    // one-character name such as "?" goes into the dictionary alone.
    _addedCommands.add(command->name(), command);
    if (isIndexable(command->name()))
        _commandsIndex.add(command->name(), command);
}

Ref<ConsoleCommand> ConsoleProcessor::removeCommandByName(const std::string& name)
{
    Ref<ConsoleCommand> command = _addedCommands.getValue(name);
    if (!command)
        return nullptr;
    _addedCommands.removeKey(name);
    // The index ignores letter case, so what it has under this name may be another command.
    if (_commandsIndex.find(name) == command)
        _commandsIndex.remove(name);
    return command;
}

const ConsoleProcessor::SearchResult& ConsoleProcessor::search(const std::string& word)
{
    // Slots left from a longer earlier result must go, as the input line reads up to the first
    // empty one.
    _searchResult = {};
    if (!isIndexable(word)) {
        // Too short for the index, the word is taken as an exact name, so "?" finds its command in
        // slot 0.
        _searchResult[0] = _addedCommands.getValue(word);
    } else if (const CharBinomialIndex::Ratings* ratings = _commandsIndex.search(word)) {
        for (std::size_t i = 0; i < SEARCH_RESULT_LENGTH && i < ratings->size() && (*ratings)[i]->rating > 0; ++i)
            _searchResult[i] = (*ratings)[i]->object;
    }
    return _searchResult;
}

bool ConsoleProcessor::applyCommand(const std::string& name, std::vector<Value> args, const std::string& line)
{
    const Ref<ConsoleCommand> command = _addedCommands.getValue(name);
    if (!command) {
        writeLine("Command " + name + " is not registered");
        return false;
    }
    // Saved before the handler runs, so a line whose handler throws can still be recalled.
    if (!line.empty())
        rememberLine(line);
    if (command->isHideConsole() && _panel)
        _panel->hide();
    command->apply(std::move(args), {this, &ConsoleProcessor::writeLine});
    return true;
}

const ConsoleProcessor::InputHistory& ConsoleProcessor::inputedCommands()
{
    if (!_inputedCommandsHistory)
        _inputedCommandsHistory = loadInputHistory();
    return *_inputedCommandsHistory;
}

void ConsoleProcessor::writeLine(std::string_view text)
{
    _historyChanges.append(text).push_back('\n');
}

std::string ConsoleProcessor::takeHistoryChanges()
{
    return std::exchange(_historyChanges, {});
}

void ConsoleProcessor::rememberLine(const std::string& line)
{
    InputHistory history = inputedCommands();
    // The slot to give up is the line's earlier one, or else the oldest.
    const auto freed = std::find(history.begin(), history.end() - 1, line);
    // Moves the freed slot to the front and shifts the more recent lines back by one: with a, b, c
    // saved, typing c gives c, a, b. The search above stops short of the last slot, so a new line
    // gets that one, and its old content is overwritten below.
    std::rotate(history.begin(), freed, freed + 1);
    history.front() = line;
    _inputedCommandsHistory = history;
    saveInputHistory(history);
}

} // namespace mq

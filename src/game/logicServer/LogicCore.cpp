/*
 * Drives one world from a list of commands kept in stamp order. Loading builds a fresh world from
 * a state tree, and an advance picks the commands due by the end of the step and passes them on.
 * The last command id in the world's state decides where picking resumes, so a state that was
 * rolled back gets its later commands again.
 */
#include "game/logicServer/LogicCore.h"

#include "game/logicServer/FieldTable.h"

#include <algorithm>

namespace mq::battle {

void LogicCore::load(const Value& stateTree, BattleLibs libs, CommandList commands)
{
    libraries = std::move(libs);
    inputs = std::move(commands);
    // The remembered position belongs to the old list, and a new state with the same last id would
    // otherwise reuse it.
    _found = {};
    world = create<WorldLogic>();
    world->init(WorldState::parse(stateTree), libraries);
}

void LogicCore::loadRecord(const Value& record)
{
    if (!record["inputs"].isArray() || !record["initialState"].isObject() || !record["libs"].isObject())
        throw Error("A replay record needs inputs, initialState and libs");
    BattleLibs libs = BattleLibs::parse(record["libs"]);
    load(record["initialState"], std::move(libs), readAs<CommandList>(record["inputs"]));
}

void LogicCore::addInput(const Value& commandTree)
{
    inputs.push_back(CommandFactory::parse(commandTree));
}

void LogicCore::advance(double stepLength)
{
    const WorldState& state = *world->state;
    world->advance(stepLength, inputsForAdvance(inputs, nextInput(state), state, stepLength));
}

void LogicCore::advanceTo(double timeStamp)
{
    const double stepSize = libraries.balance->stepSize;
    // Written so that NaN fails too; with a step of zero the loop below might never end.
    if (!(stepSize > 0))
        throw Error("The balance has no positive stepSize");
    // Whole steps may pass the stamp: from 0 in steps of 50, a stamp of 120 ends at 150.
    while (world->state->timeStamp < timeStamp && !world->state->gameState->gameEnded)
        advance(stepSize);
}

std::size_t LogicCore::nextInputIndex(const CommandList& commands, const WorldState& state)
{
    const auto last =
        std::ranges::find_if(commands, [&](const auto& command) { return command->id == state.lastInput; });
    return last == commands.end() ? 0 : static_cast<std::size_t>(last - commands.begin()) + 1;
}

CommandList LogicCore::inputsForAdvance(const CommandList& commands, const WorldState& state, double stepLength)
{
    return inputsForAdvance(commands, nextInputIndex(commands, state), state, stepLength);
}

CommandList LogicCore::inputsForAdvance(const CommandList& commands, std::size_t next, const WorldState& state,
                                        double stepLength)
{
    const double reached = state.timeStamp + stepLength;
    CommandList due;
    // The end is inclusive: from 100 with a step of 50, a command stamped 150 is due and one
    // stamped 151 waits.
    for (std::size_t i = next; i < commands.size() && commands[i]->timeStamp <= reached; ++i)
        due.push_back(commands[i]);
    return due;
}

std::size_t LogicCore::nextInput(const WorldState& state)
{
    // Compared as nextInputIndex compares, so that an id that is not a number is never found.
    if (!(state.lastInput == _found.lastInput) || _found.checked > inputs.size())
        _found = {.lastInput = state.lastInput};
    // Resumes where the last search stopped, so after a miss only added commands are compared.
    for (; _found.next == 0 && _found.checked < inputs.size(); ++_found.checked) {
        if (inputs[_found.checked]->id == _found.lastInput)
            _found.next = _found.checked + 1;
    }
    return _found.next;
}

} // namespace mq::battle

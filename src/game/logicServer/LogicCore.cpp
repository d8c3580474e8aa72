#include "game/logicServer/LogicCore.h"

#include "game/logicServer/FieldTable.h"

#include <algorithm>

namespace mq::battle {

void LogicCore::load(const Value& stateTree, BattleLibs libs, CommandList commands)
{
    libraries = std::move(libs);
    inputs = std::move(commands);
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
    world->advance(stepLength, inputsForAdvance(inputs, *world->state, stepLength));
}

void LogicCore::advanceTo(double timeStamp)
{
    const double stepSize = libraries.balance->stepSize;
    if (!(stepSize > 0))
        throw Error("The balance has no positive stepSize");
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
    const double reached = state.timeStamp + stepLength;
    CommandList due;
    for (std::size_t i = nextInputIndex(commands, state); i < commands.size() && commands[i]->timeStamp <= reached; ++i)
        due.push_back(commands[i]);
    return due;
}

} // namespace mq::battle

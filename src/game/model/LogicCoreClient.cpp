#include "game/model/LogicCoreClient.h"

#include "game/logicServer/LogicCore.h"
#include "game/logicServer/commands/CommandFactory.h"
#include "platform/core/Error.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace mq::game {

using battle::LogicCore;

namespace {

bool sortCMD(const Ref<battle::BaseCommand>& a, const Ref<battle::BaseCommand>& b)
{
    return a->timeStamp != b->timeStamp ? a->timeStamp < b->timeStamp : a->id < b->id;
}

/// Where to go back to for a command of that stamp. Strictly before: the step that ends at the stamp is the one that
/// hands the command over, and a state at the stamp may also have taken a later command of the same stamp.
double justBefore(double stamp)
{
    return std::nextafter(stamp, -Infinity);
}

} // namespace

void LogicCoreClient::load(const Value& initialState, battle::BattleLibs libs, battle::CommandList commands)
{
    _maxInputTime = 0;
    _maxInputId = -1;
    _raiseParadoxAt.reset();
    libraries = std::move(libs);
    inputs = std::move(commands);
    world = create<battle::WorldLogic>();
    world->init(battle::WorldState::parse(initialState), libraries);
    _loadedStamp = world->state->timeStamp;
}

void LogicCoreClient::addInput(const Value& message)
{
    const Ref<battle::BaseCommand> command = battle::CommandFactory::parse(message);
    const auto twin = std::ranges::find_if(inputs, [&](const auto& known) { return known->id == command->id; });
    if (twin != inputs.end())
        throw Error(fmt::format("Two inputs have the same id = {} indexes are {} and {}", numberToString(command->id),
                                twin - inputs.begin(), inputs.size()));

    inputs.insert(std::ranges::upper_bound(inputs, command, sortCMD), command);
    if (_maxInputTime > command->timeStamp || _maxInputId > command->id)
        _raiseParadoxAt = std::min(_raiseParadoxAt.value_or(Infinity), command->timeStamp);
    _maxInputTime = std::max(_maxInputTime, command->timeStamp);
    _maxInputId = std::max(_maxInputId, command->id);
}

void LogicCoreClient::advance(double dt)
{
    resolveInversion();
    resolveLateCommand();

    const battle::WorldState& state = *world->state;
    const battle::CommandList due = LogicCore::inputsForAdvance(inputs, state, dt);
    for (const Ref<battle::BaseCommand>& command : due)
        logger().log("Apply command", LoggerContentType::OBJECT_LAZYPACKING,
                     Value::object({{"id", command->id},
                                    {"stamp Commd", command->timeStamp},
                                    {"stamp World", state.timeStamp + dt},
                                    {"startInputIndex", LogicCore::nextInputIndex(inputs, state)},
                                    {"inputsLength", inputs.size()}}));
    world->advance(dt, due);
}

void LogicCoreClient::advanceTo(double stamp)
{
    while (world->state->timeStamp < stamp)
        advance(stepSize());
}

double LogicCoreClient::stepSize() const
{
    if (!(libraries.balance->stepSize > 0))
        throw Error("The balance has no positive stepSize");
    return libraries.balance->stepSize;
}

void LogicCoreClient::resolveInversion()
{
    const std::optional<double> stamp = std::exchange(_raiseParadoxAt, std::nullopt);
    if (!stamp)
        return;
    logger().log("PARADOX. Commands inverted. " + numberToString(*stamp));
    onTimeParadox.send(justBefore(*stamp));
}

void LogicCoreClient::resolveLateCommand()
{
    const double now = world->state->timeStamp;
    const std::size_t next = LogicCore::nextInputIndex(inputs, *world->state);
    if (next >= inputs.size())
        return;
    const battle::BaseCommand& command = *inputs[next];
    // Late once the step that should have handed it over has gone by, whatever its kind and its buffer: a time or
    // state command acts in that very step, and a card joins the command queue there, where a state command that
    // follows may drop it. No step has gone by in the state the core was loaded with.
    if (command.timeStamp > now || now <= _loadedStamp)
        return;
    const double buffer = battle::CommandFactory::isBuffered(command) ? libraries.balance->commandBuffer : 0;
    logger().log(
        "PARADOX", LoggerContentType::OBJECT_LAZYPACKING,
        Value::object(
            {{"last index", next}, {"command stamp", command.timeStamp}, {"buffer", buffer}, {"currentStamp", now}}));
    onTimeParadox.send(justBefore(command.timeStamp));
}

} // namespace mq::game

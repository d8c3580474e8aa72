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
    resolveLateCommands(dt);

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

void LogicCoreClient::resolveLateCommands(double dt)
{
    // A state gone back to may still miss a command that is late for it in another way. Each rollback lands on an
    // earlier stamp, so this ends, also where nobody listens.
    for (double last = Infinity; world->state->timeStamp < last;) {
        last = world->state->timeStamp;
        if (!resolveLateCommand(dt))
            return;
    }
}

bool LogicCoreClient::resolveLateCommand(double dt)
{
    const battle::WorldState& state = *world->state;
    const double now = state.timeStamp;
    const std::size_t next = LogicCore::nextInputIndex(inputs, state);
    // No step has gone by in the state the core was loaded with.
    if (next >= inputs.size() || inputs[next]->timeStamp > now || now <= _loadedStamp)
        return false;
    const std::optional<double> before = rollbackTime(next, dt);
    if (!before)
        return false;
    const battle::BaseCommand& command = *inputs[next];
    const double buffer = battle::CommandFactory::isBuffered(command) ? libraries.balance->commandBuffer : 0;
    logger().log(
        "PARADOX", LoggerContentType::OBJECT_LAZYPACKING,
        Value::object(
            {{"last index", next}, {"command stamp", command.timeStamp}, {"buffer", buffer}, {"currentStamp", now}}));
    onTimeParadox.send(justBefore(*before));
    return true;
}

std::optional<double> LogicCoreClient::rollbackTime(std::size_t next, double dt) const
{
    const double now = world->state->timeStamp;
    std::optional<double> before, firstWaiting;
    const auto goBackBefore = [&](double time) { before = std::min(before.value_or(Infinity), time); };
    for (std::size_t i = next; i < inputs.size() && inputs[i]->timeStamp <= now + dt; ++i) {
        const battle::BaseCommand& command = *inputs[i];
        const bool isState = command.action == battle::CommandFactory::STATE;
        // A state command replaces the command queue, and in a run that knew them in time, the late ones waiting in it.
        if (isState && firstWaiting)
            goBackBefore(*firstWaiting);
        if (command.timeStamp > now)
            continue;
        if (isState || command.action == battle::CommandFactory::TIME) {
            // These act in the step that should have handed them over.
            goBackBefore(command.timeStamp);
            continue;
        }
        firstWaiting = firstWaiting.value_or(command.timeStamp);
        // The others wait in the command queue until they are due, so a state from before that time can still take
        // them.
        if (const double due = command.timeStamp + libraries.balance->commandBuffer; due <= now)
            goBackBefore(due);
    }
    return before;
}

} // namespace mq::game

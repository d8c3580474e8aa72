/*
 * Runs one battle on a LogicCore and keeps the initial state beside the list of inputs, from which
 * the battle can be fought again. submit() stamps a command, adds it to the inputs and announces
 * it; advanceTo() lets each bot think before each step and submits its plays the same way. Past
 * states come from a second core that replays the inputs, so the running one is not disturbed.
 */
#include "localserver/battle/Match.h"

#include "game/logicServer/commands/Commands.h"
#include "localserver/model/Lists.h"

namespace mq::server {

namespace {

// The order of the seats is the order of the players, and so gives the side numbers that score()
// and winner() use.
Value startState(const battle::BattleLibs& libraries, const Seats& seats, int arenaId, int seed)
{
    const Value gameState = Value::object({{"fieldId", libraries.field->fieldAt(0)->id},
                                           {"arenaId", arenaId},
                                           {"random", Value::object({{"seed", seed}})},
                                           {"players", listOf(seats, std::mem_fn(&Seat::playerRecord))}});
    return Value::object({{"players", listOf(seats, std::mem_fn(&Seat::pid))}, {"gameState", gameState}});
}

/// Without the event log, which is for the views and no part of what is compared.
Value recordOf(const battle::WorldState& state)
{
    return state.snapshot()->toJSON();
}

} // namespace

Match::Match(const battle::BattleLibs& libraries, const Seats& seats, int arenaId, Random& random)
    : _initialState(startState(libraries, seats, arenaId, random.getSeed()))
{
    _core.load(_initialState, libraries);
    for (const Seat& seat : seats) {
        if (seat.isBot)
            _bots.emplace_back(seat.pid, random.getSeed());
    }
}

void Match::submit(const Ref<battle::BaseCommand>& command, const std::string& pid, double time)
{
    const double latest = _core.inputs.empty() ? 0 : _core.inputs.back()->timeStamp;
    // Never earlier than the last input, which keeps the list in order of time, and at least 1
    // past the present state. With the state at 5000 and the last input at 5200, a time of 0
    // becomes 5200; with the last input at 4000 it becomes 5001.
    command->timeStamp = std::max({time, latest, state().timeStamp + 1});
    // Taken before the command is added, so numbers start at 0 and equal the index in the list.
    command->id = static_cast<double>(_core.inputs.size());
    command->pid = pid;
    // Through its text form, so that the server steps with exactly what the clients get.
    _core.addInput(command->toJSON());
    onCommand.send(*command);
}

void Match::advanceTo(double time)
{
    const double stepSize = _core.libraries.balance->stepSize;
    // With steps of 50 and the state at 100, a time of 175 allows one step, to 150. An infinite
    // time plays until the battle has ended.
    while (!hasEnded() && state().timeStamp + stepSize <= time) {
        for (Bot& bot : _bots) {
            if (const std::optional<Bot::Play> play = bot.think(_core.world->gameLogic))
                submit(create<battle::UseCommand>(play->place.x, play->place.y, play->cardId), bot.pid(), 0);
        }
        _core.advance(stepSize);
    }
}

int Match::score(std::size_t side) const
{
    return _core.world->gameLogic.getScore(state().players.at(side));
}

std::optional<std::size_t> Match::winner() const
{
    if (score(0) == score(1))
        return std::nullopt;
    return score(0) > score(1) ? 0 : 1;
}

Value Match::stateRecord() const
{
    return recordOf(state());
}

Value Match::recording() const
{
    return Value::object({{"initialState", _initialState},
                          {"inputs", listOf(commands(), [](const auto& command) { return command->toJSON(); })}});
}

Value Match::stateAt(double time) const
{
    // The limit keeps the replay from running past the present, where inputs may still be to come.
    battle::LogicCore core = rewound();
    core.advanceTo(std::min(state().timeStamp, time));
    return recordOf(*core.world->state);
}

Value Match::statesEvery(double period) const
{
    Value states = Value::array();
    battle::LogicCore core = rewound();
    // Multiplied rather than summed, so rounding errors do not pile up. One core serves all
    // moments because they only increase. With a period of 1000 and the present at 2500 the states
    // are those of 0, 1000, 2000 and the present; at exactly 2000 the strict comparison keeps that
    // moment from appearing twice. The period must be above 0.
    for (int index = 0; index * period < state().timeStamp; ++index) {
        core.advanceTo(index * period);
        states.push(recordOf(*core.world->state));
    }
    states.push(stateRecord());
    return states;
}

battle::LogicCore Match::rewound() const
{
    battle::LogicCore core;
    core.load(_initialState, _core.libraries, _core.inputs);
    return core;
}

} // namespace mq::server

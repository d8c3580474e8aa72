#pragma once

#include "game/logicServer/LogicCore.h"
#include "localserver/battle/Bot.h"
#include "localserver/battle/Seat.h"
#include "platform/core/Signal.h"

namespace mq::server {

/// The simulation of one battle: it stamps the commands, lets the bots play and steps. It knows no clock and no peer.
class Match {
public:
    /// Each command once it is stamped, the bots' included.
    Signal1<const battle::BaseCommand&> onCommand;

    Match(const battle::BattleLibs& libraries, const Seats& seats, int arenaId, Random& random);

    /// Gives the command its number, its sender, and a stamp that no step has reached: `time`, if that will do.
    void submit(const Ref<battle::BaseCommand>& command, const std::string& pid, double time);
    /// Takes the whole steps that fit before that battle time, or up to the end. Throws when the simulation breaks.
    void advanceTo(double time);

    const battle::WorldState& state() const { return *_core.world->state; }
    const battle::CommandList& commands() const { return _core.inputs; }
    bool hasEnded() const { return state().gameState->gameEnded; }
    int score(std::size_t side) const;
    /// The side that is ahead; nothing for a draw.
    std::optional<std::size_t> winner() const;

    const Value& initialState() const { return _initialState; }
    /// The present state in its text form.
    Value stateRecord() const;
    /// "initialState" and "inputs": all that it takes to fight the battle again.
    Value recording() const;
    /// These do so, and give states in their text form, none of them later than the present one.
    Value stateAt(double time) const;
    Value statesEvery(double period) const;

private:
    battle::LogicCore rewound() const;

    Value _initialState;
    battle::LogicCore _core;
    std::vector<Bot> _bots;
};

} // namespace mq::server

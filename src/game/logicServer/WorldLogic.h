#pragma once

#include "game/logicServer/GameLogic.h"
#include "game/logicServer/log/ILogicLogger.h"

namespace mq::battle {

/// One simulated world: it owns the state and the clocks. Worlds share nothing but their libraries.
///
/// An error from init() or advance() leaves the state half stepped: the battle is broken and must be given up.
class WorldLogic {
public:
    Ref<ILogicLogger> logger;
    /// May be replaced between two advances, to roll the battle back.
    Ref<WorldState> state;
    GameLogic gameLogic{*this};

    /// Completes the state when it is a start state.
    void init(Ref<WorldState> initialState, BattleLibs libraries, Ref<ILogicLogger> textLogger = create<EmptyLogger>());
    /// Moves world time on by `stepLength`, receives the commands stamped within that time, and runs the logic steps.
    void advance(double stepLength, const CommandList& commands = {});

private:
    void receive(const CommandList& commands);
    void changeClocks(const TimeCommand& command);
    void replaceState(const StateCommand& command);
};

} // namespace mq::battle

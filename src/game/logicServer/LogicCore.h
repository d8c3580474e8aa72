#pragma once

#include "game/logicServer/WorldLogic.h"

namespace mq::battle {

/// The plain driver of a battle whose commands are never late: it keeps them all and hands the world those that fall
/// into each advance.
class LogicCore {
public:
    BattleLibs libraries;
    Ref<WorldLogic> world;
    /// In the order added, which must be the order of their stamps. It grows only at its end.
    CommandList inputs;

    void load(const Value& stateTree, BattleLibs libs, CommandList commands = {});
    /// Loads a replay record: {"inputs", "initialState", "libs"}. Throws on a bad one.
    void loadRecord(const Value& record);
    void addInput(const Value& commandTree);

    void advance(double stepLength);
    /// Advances by the balance's `stepSize` until world time has reached the stamp or the battle has ended.
    void advanceTo(double timeStamp);

    /// The position in `commands` after the last one that the state has received.
    static std::size_t nextInputIndex(const CommandList& commands, const WorldState& state);
    /// The commands that an advance of that length has to hand to a world in that state.
    static CommandList inputsForAdvance(const CommandList& commands, const WorldState& state, double stepLength);

private:
    static CommandList inputsForAdvance(const CommandList& commands, std::size_t next, const WorldState& state,
                                        double stepLength);
    /// `nextInputIndex` of `inputs`, found again only when the state's last command changes or commands are added.
    std::size_t nextInput(const WorldState& state);

    /// What `nextInput` last found: the position after the first command with the id `lastInput` among the first
    /// `checked` commands, or 0 for none.
    struct {
        double lastInput = NaN;
        std::size_t checked = 0;
        std::size_t next = 0;
    } _found;
};

} // namespace mq::battle

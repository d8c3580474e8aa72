#pragma once

#include "game/logicServer/WorldLogic.h"
#include "platform/core/Signal.h"

#include <optional>

namespace mq::game {

/// One world and the commands known for it, which may arrive late and in any order. When a command belongs to time
/// that has already been simulated, the core asks its owner for an earlier state.
class LogicCoreClient {
public:
    void load(const Value& initialState, battle::BattleLibs libs, battle::CommandList commands = {});
    /// Takes a command, or a message that has one under "input". A repeated id throws.
    void addInput(const Value& message);

    void advance(double dt);
    /// Takes whole steps until the state has reached the stamp.
    void advanceTo(double stamp);
    /// The balance's step; throws when it would never get anywhere.
    double stepSize() const;

    battle::BattleLibs libraries;
    Ref<battle::WorldLogic> world;
    /// By stamp, then by id.
    battle::CommandList inputs;
    /// Sent with a battle time when a command came too late for the steps already taken; the handler must give the
    /// world a state from that time or before.
    Signal1<double> onTimeParadox;

private:
    void resolveInversion();
    void resolveLateCommands(double dt);
    /// Whether the first command not handed over yet was late, and sent for an earlier state.
    bool resolveLateCommand(double dt);
    /// The time before which the world must go back for the commands that are late for the coming step, the first
    /// at `next`; none when they can still be handed over now.
    std::optional<double> rollbackTime(std::size_t next, double dt) const;

    double _loadedStamp = 0;
    double _maxInputTime = 0;
    double _maxInputId = -1;
    /// The earliest stamp among the commands that have arrived out of order since the last step.
    std::optional<double> _raiseParadoxAt;
};

} // namespace mq::game

#pragma once

#include "game/logicServer/WorldLogic.h"

namespace mq::game {

class IStateProblemReporter;
struct ReplayData;

/// Runs a battle's simulation and serves its state at any battle time: live with rollback, or from a replay.
/// An error from getState() means that the battle is broken.
class IServerManager {
public:
    virtual ~IServerManager() = default;

    /// Steps to the first stamp at or after `ms`. The result is the live state, which a rollback replaces.
    virtual Ref<battle::WorldState> getState(int ms) = 0;
    virtual Ref<battle::WorldState> getInitialState() const = 0;
    virtual Ref<battle::WorldLogic> getWorldLogic() const = 0;
    virtual Ref<ReplayData> getReplay() const = 0;
    double currentStamp() const { return getWorldLogic()->state->timeStamp; }

    /// A replay ignores the rest.
    virtual void pushInput(const Value&) {}
    /// Compares each of the server's states with the client's at the same stamp.
    virtual void compareStates(const std::vector<Value>&, IStateProblemReporter&) {}
    /// The same for the server's log of a whole battle, against a fresh run of it.
    virtual void findMismatch(const std::vector<Value>&, IStateProblemReporter&) {}
    virtual void dispose() {}
};

} // namespace mq::game

#pragma once

#include "game/logicServer/state/GameState.h"

namespace mq::battle {

/// The clocks of a battle. Game time can be scaled and paused; world time, by which commands fall due, cannot.
struct TimeManager {
    /// Game milliseconds a world millisecond.
    double timeScale = 1;
    double gameTime = 0;
    /// Logic steps an advance.
    double stepsPerStep = 1;
    /// The count of performed steps at which the world pauses; no limit unless it is above 0.
    double allowedSteps = -1;
    double performedSteps = 0;

    bool isPaused() const { return allowedSteps > 0 && performedSteps >= allowedSteps; }
    void describe(FieldTable& table);
};

/// One battle at one moment. With the libraries and the commands, it decides everything that follows.
struct WorldState {
    /// World time in milliseconds.
    double timeStamp = 0;
    double numSteps = 0;
    /// The id of the last command handed to the world.
    double lastInput = -1;
    /// Carried for the server.
    double now = NaN;
    double started = NaN;
    /// False in a start state, which has no towers, mana or hands yet.
    bool inited = false;
    /// Written as "__from", and never read.
    std::string from = "client";
    /// "__version" in the text form.
    std::optional<std::string> version;

    TimeManager timeManager;
    Ref<GameState> gameState = create<GameState>();
    /// The two player ids. The first player's home is at large y.
    std::vector<std::string> players;

    /// A new state from its text form. Throws on an unknown key, ability or kind of command.
    static Ref<WorldState> parse(const Value& tree);
    /// Numbers that are not set become null, and so come back from parse() as 0.
    Value toJSON() const;
    /// An independent copy that continues exactly as this state would, with an empty event log. Restore it by giving
    /// the world a snapshot of the snapshot.
    Ref<WorldState> snapshot() const;
    /// The same over a spare snapshot, as `GameState::snapshotOver` does.
    Ref<WorldState> snapshotOver(Ref<WorldState> spare) const;

    void describe(FieldTable& table);
};

} // namespace mq::battle

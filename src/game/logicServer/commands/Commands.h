#pragma once

#include "game/logicServer/commands/CommandFactory.h"

#include <optional>

namespace mq::battle {

/// A command that keeps the keys it does not know and writes them out again.
class OpenCommand : public BaseCommand {
public:
    Value otherKeys;

    void describe(FieldTable& table) override;

protected:
    using BaseCommand::BaseCommand;
};

/// Pauses, resumes or changes the speed of game time, in the advance that receives it.
struct TimeCommand : OpenCommand {
    /// Above 0 allows that many more logic steps, below 0 lifts the limit, 0 leaves it.
    double allowedSteps;
    /// Each is left as it is when negative.
    double timeScale;
    double stepsPerStep;

    explicit TimeCommand(double allowedSteps = 0, double timeScale = -1, double stepsPerStep = -1);
    void describe(FieldTable& table) override;
};

/// Replaces the game state and the clocks, in the advance that receives it.
struct StateCommand : OpenCommand {
    /// A world state in its text form.
    Value state;

    explicit StateCommand(Value state = nullptr);
    void describe(FieldTable& table) override;
};

/// Plays a card of the sender at a point of the field.
struct UseCommand : OpenCommand {
    double x;
    double y;
    double cardId;

    explicit UseCommand(double x = 0, double y = 0, double cardId = 1);
    void describe(FieldTable& table) override;

protected:
    UseCommand(int kind, double x, double y, double cardId);
};

/// Plays a card for the player `customPid`, whoever sends it.
struct BotUseCommand : UseCommand {
    std::string customPid;

    explicit BotUseCommand(double x = 0, double y = 0, double cardId = 1, std::string customPid = "no pid");
    /// The command that the world queues in this one's place.
    Ref<UseCommand> toUseCommand() const;
    void describe(FieldTable& table) override;
};

/// Has no effect on the battle.
struct TraceCommand : BaseCommand {
    double launchedAt;

    explicit TraceCommand(double launchedAt = 0);
    void describe(FieldTable& table) override;
};

/// An administrator's tool, and the carrier of commands that travel wrapped.
struct CheatCommand : BaseCommand {
    static constexpr const char* SHUFFLE_CARDS = "shuffle cards";
    static constexpr const char* HP_TENFOLD_UP = "hpTenfoldUp";
    static constexpr const char* HP_TENFOLD_DOWN = "hpTenfoldDown";
    static constexpr const char* KILL_UNITS = "killUnits";
    static constexpr const char* FIX_HANDS = "fixHands";
    static constexpr const char* NO_ZONE = "noZone";
    static constexpr const char* MANA = "mana";
    /// [id]
    static constexpr const char* KILL_UNIT = "killUnit";
    /// [id, milliseconds]
    static constexpr const char* STUN_UNIT = "stunUnit";
    /// [id, x, y]
    static constexpr const char* MOVE_UNIT = "moveUnit";
    static constexpr const char* ADD_MORE_TIME = "addMoreTime";
    static constexpr const char* FIVE_SEC_LEFT = "fiveSecLeft";
    static constexpr const char* CLEAR_STUNS = "clearStuns";
    /// [a command's record]
    static constexpr const char* PUSH_UNKNOWN_CMD = "pushUnknownCmd";

    std::string cheat;
    /// An array, or null.
    Value params;

    explicit CheatCommand(std::string cheat = "", Value params = nullptr);
    /// The PUSH_UNKNOWN_CMD cheat that carries `inner`.
    static Ref<CheatCommand> wrap(const BaseCommand& inner);
    void describe(FieldTable& table) override;
};

/// Gives a player an ability.
struct PlayerAbilityCommand : BaseCommand {
    /// The record of a PlayerAbilityState.
    Value abilityState;
    /// The sender receives the ability when this is empty.
    std::optional<std::string> targetPlayer;

    explicit PlayerAbilityCommand(Value abilityState = nullptr, std::optional<std::string> targetPlayer = {});
    void describe(FieldTable& table) override;
};

/// An emote: a picture when `isSmile` is set, otherwise a phrase.
struct SmileCommand : BaseCommand {
    static constexpr int EMOJI_COUNT = 4;

    /// Whatever the other player chose to send: show it only through emoji() and phrase().
    Value smileId;
    bool isSmile;

    explicit SmileCommand(Value smileId = -1, bool isSmile = false);
    /// From 1 to EMOJI_COUNT; nothing for a phrase or for any other number.
    std::optional<int> emoji() const;
    /// To be drawn as plain text, without markup or macros; nothing for a picture.
    std::optional<std::string> phrase() const;
    void describe(FieldTable& table) override;
};

} // namespace mq::battle

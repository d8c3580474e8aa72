#pragma once

#include "game/logicServer/commands/BaseCommand.h"

namespace mq::battle {

/// The kinds of command, and the way from a record to a command.
struct CommandFactory {
    static constexpr int TIME = 1;
    static constexpr int STATE = 2;
    static constexpr int USE = 3;
    static constexpr int BOT_USE = 4;
    static constexpr int TRACE = 5;
    static constexpr int CHEAT = 6;
    static constexpr int PLAYER_ABILITY = 7;
    static constexpr int SMILE = 8;

    /// Takes a command's record, or a message that has it under "input". Throws when it is no valid command.
    static Ref<BaseCommand> parse(const Value& record);
    /// Whether the command falls due `commandBuffer` milliseconds after its stamp instead of at it.
    static bool isBuffered(const BaseCommand& command) { return command.action != STATE; }
};

} // namespace mq::battle

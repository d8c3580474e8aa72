/*
 * Turns a record into a command in two steps: the action picks the class, then the new object,
 * built with its default values, reads its own fields.
 */
#include "game/logicServer/commands/CommandFactory.h"

#include "game/logicServer/commands/Commands.h"
#include "platform/core/Error.h"

namespace mq::battle {

namespace {

Ref<BaseCommand> createOfKind(const Value& action)
{
    // A number with a fraction must not pass as a kind: 3.5 becomes 3, differs from 3.5, and so
    // yields 0, which no kind uses and which ends in the throw.
    switch (action.toInt() == action.toNumber() ? action.toInt() : 0) {
    case CommandFactory::TIME:
        return create<TimeCommand>();
    case CommandFactory::STATE:
        return create<StateCommand>();
    case CommandFactory::USE:
        return create<UseCommand>();
    case CommandFactory::BOT_USE:
        return create<BotUseCommand>();
    case CommandFactory::TRACE:
        return create<TraceCommand>();
    case CommandFactory::CHEAT:
        return create<CheatCommand>();
    case CommandFactory::PLAYER_ABILITY:
        return create<PlayerAbilityCommand>();
    case CommandFactory::SMILE:
        return create<SmileCommand>();
    default:
        throw Error("Unknown command");
    }
}

} // namespace

Ref<BaseCommand> CommandFactory::parse(const Value& record)
{
    // Only one level is unwrapped, and keys beside "input" are not passed on.
    const Value& fields = record.has("input") ? record["input"] : record;
    Ref<BaseCommand> command = createOfKind(fields["action"]);
    command->parse(fields);
    return command;
}

} // namespace mq::battle

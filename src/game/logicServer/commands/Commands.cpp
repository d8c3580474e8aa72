/*
 * Defines the constructors and field lists of the concrete commands. Each describe() calls its
 * parent's first and then adds its own fields, so one list serves both reading and writing.
 * Constructor defaults matter because the factory creates a command without arguments before it
 * reads the record. A few methods also convert commands into one another or check values that were
 * read unchecked.
 */
#include "game/logicServer/commands/Commands.h"

#include "game/logicServer/FieldTable.h"

namespace mq::battle {

void OpenCommand::describe(FieldTable& table)
{
    BaseCommand::describe(table);
    table.keepOtherKeys(otherKeys);
}

TimeCommand::TimeCommand(double allowedSteps, double timeScale, double stepsPerStep)
    : OpenCommand(CommandFactory::TIME), allowedSteps(allowedSteps), timeScale(timeScale), stepsPerStep(stepsPerStep)
{
}

void TimeCommand::describe(FieldTable& table)
{
    OpenCommand::describe(table);
    table("allowedSteps", allowedSteps);
    table("timeScale", timeScale);
    table("stepsPerStep", stepsPerStep);
}

StateCommand::StateCommand(Value state) : OpenCommand(CommandFactory::STATE), state(std::move(state)) {}

void StateCommand::describe(FieldTable& table)
{
    OpenCommand::describe(table);
    table("state", state);
}

UseCommand::UseCommand(double x, double y, double cardId) : UseCommand(CommandFactory::USE, x, y, cardId) {}

// Lets a derived command reuse the card fields under its own kind, as the action cannot be set
// later.
UseCommand::UseCommand(int kind, double x, double y, double cardId) : OpenCommand(kind), x(x), y(y), cardId(cardId) {}

void UseCommand::describe(FieldTable& table)
{
    OpenCommand::describe(table);
    table("x", x);
    table("y", y);
    table("cardId", cardId);
}

BotUseCommand::BotUseCommand(double x, double y, double cardId, std::string customPid)
    : UseCommand(CommandFactory::BOT_USE, x, y, cardId), customPid(std::move(customPid))
{
}

// The result has the action USE and keeps this command's number, time and id, so it takes the same
// place in order. The otherKeys are not carried over.
Ref<UseCommand> BotUseCommand::toUseCommand() const
{
    Ref<UseCommand> use = create<UseCommand>(x, y, cardId);
    use->stampAs(*this);
    // Has to follow stampAs(), which has just copied the sender's pid; the card is to be played
    // for customPid instead.
    use->pid = customPid;
    return use;
}

void BotUseCommand::describe(FieldTable& table)
{
    UseCommand::describe(table);
    table("customPid", customPid);
}

TraceCommand::TraceCommand(double launchedAt) : BaseCommand(CommandFactory::TRACE), launchedAt(launchedAt) {}

void TraceCommand::describe(FieldTable& table)
{
    BaseCommand::describe(table);
    table("launchedAt", launchedAt);
}

CheatCommand::CheatCommand(std::string cheat, Value params)
    : BaseCommand(CommandFactory::CHEAT), cheat(std::move(cheat)), params(std::move(params))
{
}

// The whole record of the inner command, with its action and stamp, becomes the single entry of
// params. The wrapper has a localId of its own and starts without time, id or pid.
Ref<CheatCommand> CheatCommand::wrap(const BaseCommand& inner)
{
    return create<CheatCommand>(PUSH_UNKNOWN_CMD, Value::array({inner.toJSON()}));
}

void CheatCommand::describe(FieldTable& table)
{
    BaseCommand::describe(table);
    table("cheat", cheat);
    table("params", params);
    // Refuses anything but a list.
    table.input("params", itemsOfList);
}

PlayerAbilityCommand::PlayerAbilityCommand(Value abilityState, std::optional<std::string> targetPlayer)
    : BaseCommand(CommandFactory::PLAYER_ABILITY), abilityState(std::move(abilityState)),
      targetPlayer(std::move(targetPlayer))
{
}

void PlayerAbilityCommand::describe(FieldTable& table)
{
    BaseCommand::describe(table);
    table("abilityState", abilityState);
    table("targetPlayer", targetPlayer);
}

SmileCommand::SmileCommand(Value smileId, bool isSmile)
    : BaseCommand(CommandFactory::SMILE), smileId(std::move(smileId)), isSmile(isSmile)
{
}

// Checks on every call, because smileId is stored as it arrived. With isSmile set, 4 gives 4,
// while 5, 0, 2.5 and the default -1 give nothing.
std::optional<int> SmileCommand::emoji() const
{
    const int number = smileId.toInt();
    if (isSmile && number == smileId.toNumber() && number >= 1 && number <= EMOJI_COUNT)
        return number;
    return std::nullopt;
}

// The content is not checked, only turned into text, so a number sent as a phrase comes out as its
// digits.
std::optional<std::string> SmileCommand::phrase() const
{
    if (isSmile || !smileId.hasValue())
        return std::nullopt;
    return smileId.toString();
}

// Reads smileId without a range check, so an odd value does not make the record fail; emoji() and
// phrase() sort it out when asked.
void SmileCommand::describe(FieldTable& table)
{
    BaseCommand::describe(table);
    table("smileId", smileId);
    table("isSmile", isSmile);
}

} // namespace mq::battle

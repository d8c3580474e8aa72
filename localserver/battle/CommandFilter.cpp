/*
 * Parses a player's record and builds a new command from the checked parts, so that fields nobody
 * copies are dropped. admit() picks the path by action and role, admitPlay() and admitEmote()
 * check and rebuild, and admitCommand() finally carries the sender's own number over. An
 * administrator's commands other than plays pass as parsed.
 */
#include "localserver/battle/CommandFilter.h"

#include "game/logicServer/commands/CommandFactory.h"
#include "game/logicServer/commands/Commands.h"
#include "localserver/ApiError.h"

namespace mq::server {

namespace {

using namespace battle;

/// Field units; far beyond any screen's edge.
constexpr double MAX_COORDINATE = 1000;
// Counted in bytes, not letters: 101 letters of two bytes each make 202 and are refused.
constexpr std::size_t MAX_PHRASE_BYTES = 200;

Ref<BaseCommand> admitPlay(const UseCommand& play, const Seat& sender)
{
    require(sender.holds(play.cardId), "The card is not in the player's deck");
    // Written as "less than" so that NaN, for which each comparison is false, is refused too.
    require(std::abs(play.x) < MAX_COORDINATE && std::abs(play.y) < MAX_COORDINATE, "The place is not on the field");
    return create<UseCommand>(play.x, play.y, play.cardId);
}

Ref<BaseCommand> admitEmote(const Ref<BaseCommand>& command)
{
    const auto emote = command.as<SmileCommand>();
    require(static_cast<bool>(emote), "The command is for administrators");
    if (const std::optional<int> emoji = emote->emoji())
        return create<SmileCommand>(*emoji, true);
    const std::optional<std::string> phrase = emote->phrase();
    if (!phrase || phrase->size() > MAX_PHRASE_BYTES)
        refuse("There is no such emote");
    return create<SmileCommand>(*phrase, false);
}

Ref<BaseCommand> admit(const Ref<BaseCommand>& command, const Seat& sender, bool isAdministrator)
{
    // Tested before the role, so administrators are also held to the cards of their deck.
    if (command->action == CommandFactory::USE)
        return admitPlay(*command.as<UseCommand>(), sender);
    if (isAdministrator)
        return command;
    // The wrapped command is parsed, checked as an emote and wrapped afresh. Any other cheat falls
    // through to admitEmote(), which takes nothing but a SmileCommand.
    if (const auto cheat = command.as<CheatCommand>();
        cheat && cheat->cheat == CheatCommand::PUSH_UNKNOWN_CMD && cheat->params.size() == 1)
        return CheatCommand::wrap(*admitEmote(CommandFactory::parse(cheat->params[0])));
    return admitEmote(command);
}

} // namespace

Ref<BaseCommand> admitCommand(const Value& record, const Seat& sender, bool isAdministrator)
{
    const Ref<BaseCommand> sent = CommandFactory::parse(record);
    require(std::isfinite(sent->localId), "The command has no number");
    const Ref<BaseCommand> admitted = admit(sent, sender, isAdministrator);
    admitted->localId = sent->localId;
    return admitted;
}

} // namespace mq::server

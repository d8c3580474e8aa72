/*
 * Runs the queued commands that have fallen due, then retries the plays that waited for mana.
 * processCommand picks the handler by the command's action. Plays from both phases end in
 * tryToDeployCard and share the player's scheduledCommand: a new use clears it, and a play short
 * of mana may fill it again.
 */
#include "game/logicServer/rules/CommandQueue.h"

#include "game/logicServer/GameLogic.h"
#include "game/logicServer/rules/Cheats.h"
#include "game/logicServer/rules/Deployment.h"
#include "platform/core/Error.h"

#include <utility>

namespace mq::battle {

namespace {

// The comparison is strict: a buffered command stamped 10 with a buffer of 2 still waits at world
// time 12 and is due just after it.
bool isDue(const GameLogic& logic, const BaseCommand& command)
{
    const double buffer = CommandFactory::isBuffered(command) ? logic.balance().commandBuffer : 0;
    return command.timeStamp + buffer < logic.worldState->timeStamp;
}

/// A queue in order of due time loses exactly its due front. Any other can have entries skipped after a cut, or dropped
/// unprocessed; every peer has to skip and drop the same ones.
void processDueCommands(GameLogic& logic)
{
    CommandList& queue = logic.gameState->commandQueue;
    bool processedSinceCut = false;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (isDue(logic, *queue[i])) {
            processCommand(logic, *queue[i]);
            processedSinceCut = true;
        } else if (std::exchange(processedSinceCut, false)) {
            // The index is not reset after the cut. With due, due, later, due, the cut at index 2
            // leaves later, due; i then moves to 3 and the loop ends, so the last one waits for
            // the next call.
            queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (processedSinceCut)
        queue.clear();
}

void deployScheduledCards(GameLogic& logic)
{
    for (const Ref<PlayerData>& player : logic.gameState->players) {
        std::optional<ScheduledCommand>& scheduled = player->scheduledCommand;
        if (scheduled && scheduled->manaPrice <= player->mana) {
            // Copied and reset first because tryToDeployCard may schedule the play anew, for
            // instance when a clone card's price has risen meanwhile; a reset afterwards would
            // lose that.
            const ScheduledCommand play = *scheduled;
            scheduled.reset();
            tryToDeployCard(logic, logic.libraries.card->require(play.cardId), *player, {play.x, play.y});
        }
    }
}

void useCard(GameLogic& logic, const UseCommand& command)
{
    PlayerData& player = logic.gameState->requirePlayer(command.pid);
    // A new use cancels the waiting play even if it is then refused itself.
    player.scheduledCommand.reset();
    const CardData& card = player.requireCard(command.cardId);
    tryToDeployCard(logic, logic.libraries.card->require(card.id), player, {command.x, command.y});
}

void activatePlayerAbility(GameLogic& logic, const PlayerAbilityCommand& command)
{
    const std::string target = command.targetPlayer.value_or("");
    PlayerData& receiver = logic.gameState->requirePlayer(target.empty() ? command.pid : target);
    if (!command.abilityState.isObject())
        throw Error("A player ability command has no abilityState");
    receiver.abilities.push_back(PlayerAbilityState::createFor(command.abilityState));
}

} // namespace

void processOldInput(GameLogic& logic)
{
    processDueCommands(logic);
    deployScheduledCards(logic);
}

void processCommand(GameLogic& logic, const BaseCommand& command)
{
    switch (command.action) {
    case CommandFactory::USE:
        // The casts throw std::bad_cast if a command's action and class disagree.
        useCard(logic, dynamic_cast<const UseCommand&>(command));
        break;
    case CommandFactory::CHEAT:
        activateCheat(logic, dynamic_cast<const CheatCommand&>(command));
        break;
    case CommandFactory::PLAYER_ABILITY:
        activatePlayerAbility(logic, dynamic_cast<const PlayerAbilityCommand&>(command));
        break;
    case CommandFactory::SMILE:
        logic.gameState->clientLogger.onSmileUsed(dynamic_cast<const SmileCommand&>(command));
        break;
    default:
        // The other kinds act when the world receives them, or never.
        break;
    }
}

} // namespace mq::battle

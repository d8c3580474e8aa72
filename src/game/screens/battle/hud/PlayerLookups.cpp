/*
 * Answers small questions about a player straight from the battle state, without changing it.
 */
#include "game/screens/battle/hud/PlayerLookups.h"

#include "app/AppSYS.h"
#include "game/data/Player.h"
#include "game/data/PlayerName.h"
#include "game/logicServer/GameLogic.h"
#include "game/logicServer/lib/AbilityLibItems.h"
#include "game/module/BattleSides.h"

namespace mq::game {

std::string displayNameOf(const battle::PlayerData& player)
{
    const std::string name = player.name.value_or("");
    // Only the local player's own number is known here.
    if (name.empty() && AppSYS::corePAPI && Player::instance() && player.id == ownBattleId())
        return ownShownName();
    return nameOrDefault(name);
}

int cardAt(const battle::PlayerData& player, std::size_t slot)
{
    // A slot past the end gives -1: with five entries, slot 4 is the last valid one.
    return slot < player.nextCards.size() ? trunc32(player.nextCards[slot]) : -1;
}

int cardCopiedBy(const battle::CloneAbilityLibItem& clone, const battle::PlayerData& owner,
                 const battle::GameLogic& logic)
{
    return trunc32(clone.targetsOpponent ? logic.getTheOtherPlayer(owner.id)->lastCard : owner.lastCard);
}

} // namespace mq::game

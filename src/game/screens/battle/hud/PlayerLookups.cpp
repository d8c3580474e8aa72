#include "game/screens/battle/hud/PlayerLookups.h"

#include "game/logicServer/GameLogic.h"
#include "game/logicServer/lib/AbilityLibItems.h"

namespace mq::game {

const std::string& displayNameOf(const battle::PlayerData& player)
{
    return player.name && !player.name->empty() ? *player.name : player.id;
}

int cardAt(const battle::PlayerData& player, std::size_t slot)
{
    return slot < player.nextCards.size() ? trunc32(player.nextCards[slot]) : -1;
}

int cardCopiedBy(const battle::CloneAbilityLibItem& clone, const battle::PlayerData& owner,
                 const battle::GameLogic& logic)
{
    return trunc32(clone.targetsOpponent ? logic.getTheOtherPlayer(owner.id)->lastCard : owner.lastCard);
}

} // namespace mq::game

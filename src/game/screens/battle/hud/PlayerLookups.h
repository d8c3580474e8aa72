#pragma once

#include "game/logicServer/state/PlayerData.h"

namespace mq::battle {
struct CloneAbilityLibItem;
class GameLogic;
} // namespace mq::battle

namespace mq::game {

// What the HUDs ask about a player of the battle. A card id of -1 stands for none.

/// The name, or the default one of a player without one.
std::string displayNameOf(const battle::PlayerData& player);

/// The card in a slot of the hand; the slot after the last holds the next card.
int cardAt(const battle::PlayerData& player, std::size_t slot);

/// The card that a clone card of `owner` would play now.
int cardCopiedBy(const battle::CloneAbilityLibItem& clone, const battle::PlayerData& owner,
                 const battle::GameLogic& logic);

} // namespace mq::game

#pragma once

#include "game/logicServer/state/Unit.h"

namespace mq::battle {

struct CardLibItem;
class GameLogic;
struct PlayerData;

/// Plays a card of the player's hand at a point: places its units, or keeps the play waiting for mana, or refuses it.
/// A refusal is no error; it goes to the text logger and the event log.
void tryToDeployCard(GameLogic& logic, const CardLibItem& card, PlayerData& player, const Dot& point);

/// Adds one unit of the card at each position, each with a deploy time of its own, and returns them.
UnitList placeCardUnits(GameLogic& logic, const CardLibItem& card, const std::string& owner,
                        const std::vector<Dot>& positions, double level);

void logNoValidPlace(const GameLogic& logic, const CardLibItem& card);

} // namespace mq::battle

#pragma once

namespace mq::battle {

class BaseCommand;
class GameLogic;

/// The first phase of a logic step: the queued commands that have fallen due, then the plays that waited for mana.
void processOldInput(GameLogic& logic);

/// The effect of one due command. Throws when it names a player, card or ability that the battle does not have.
void processCommand(GameLogic& logic, const BaseCommand& command);

} // namespace mq::battle

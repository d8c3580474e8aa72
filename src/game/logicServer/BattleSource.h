#pragma once

namespace mq::battle {

class GameLogic;

/// The start rules.
namespace BattleSource {

/// Completes the start state that the logic holds: mana, time, towers and shuffled decks.
void init(GameLogic& logic);

} // namespace BattleSource

} // namespace mq::battle

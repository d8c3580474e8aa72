#pragma once

namespace mq::battle {

struct CheatCommand;
class GameLogic;

/// The effect of a due cheat. One with an unknown name or unusable parameters does nothing.
void activateCheat(GameLogic& logic, const CheatCommand& command);

} // namespace mq::battle

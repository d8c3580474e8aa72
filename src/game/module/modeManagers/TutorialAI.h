#pragma once

#include "game/logicServer/math/RandomInstance.h"
#include "platform/core/Ref.h"

#include <string>

namespace mq::battle {
struct WorldState;
}

namespace mq::game {

class IBattleInput;
struct TutorialLibItemBotStruct;

/// The opponent of a tutorial battle: every so often it plays a random card at a random point of its zone. Its
/// generator always starts from the same seed, so every attempt meets the same draws.
class TutorialAI {
public:
    const std::string pid;

    TutorialAI(std::string botId, Ref<IBattleInput> input, Ref<const TutorialLibItemBotStruct> description);

    /// Once a frame.
    void onNewState(const battle::WorldState& state);

private:
    Ref<IBattleInput> _input;
    Ref<const TutorialLibItemBotStruct> _ai;
    battle::RandomInstance _random;
    /// Both in game time, which stands still while the battle is held.
    double _lastStamp = 0;
    double _cooldown;
};

} // namespace mq::game

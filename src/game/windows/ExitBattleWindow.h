#pragma once

#include "game/windows/FramedWindow.h"

namespace mq::game {

/// Asks before the player leaves a boss fight or a practice battle that has not ended.
class ExitBattleWindow final : public FramedWindow {
private:
    void init() override;
    void onConfirmClick();
};

} // namespace mq::game

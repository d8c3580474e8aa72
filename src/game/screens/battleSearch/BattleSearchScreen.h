#pragma once

#include "game/screens/BaseScreen.h"
#include "game/screens/battleSearch/BattleSearchUI.h"

namespace mq::game {

/// The search for an opponent. It begins once the screen has come in and the battle's models are loaded.
class BattleSearchScreen final : public ScreenOf<ScreenKind::BattleSearch, BattleSearchUI> {
public:
    void onShow() override;
    void onAnimationFinished() override;
};

} // namespace mq::game

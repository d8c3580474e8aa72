#pragma once

#include "game/screens/BaseScreen.h"
#include "game/screens/playerLvlUp/PlayerLevelUpScreenUI.h"

namespace mq::game {

/// Shown whenever the player reaches a new level.
class PlayerLevelUpScreen final : public ScreenOf<ScreenKind::PlayerLevelUp, PlayerLevelUpScreenUI> {};

} // namespace mq::game

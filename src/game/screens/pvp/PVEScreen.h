#pragma once

#include "game/screens/BaseScreen.h"
#include "game/screens/pvp/PVEScreenUI.h"

namespace mq::game {

/// The tab of the boss fights.
class PVEScreen final : public ScreenOf<ScreenKind::PVE, PVEScreenUI> {};

} // namespace mq::game

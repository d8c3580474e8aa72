#pragma once

#include "game/screens/BaseScreen.h"
#include "game/screens/ScreenInputs.h"
#include "game/screens/player/PlayerScreenUI.h"

namespace mq::game {

/// Any player's profile.
class PlayerScreen final : public ScreenOf<ScreenKind::Player, PlayerScreenUI>, public IPlayerScreen {
public:
    void setPid(const std::string& pid) override { ui()->pid = pid; }
    /// Waits for the player's record. A visit that never gets it is abandoned, and the old screen stays.
    void prepare(const Handler<>& onReady) override;
};

} // namespace mq::game

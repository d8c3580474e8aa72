#pragma once

#include "game/screens/BaseScreen.h"
#include "game/screens/ScreenInputs.h"
#include "game/screens/clan/ClanScreenUI.h"

namespace mq::game {

/// The clan tab: the chat of the player's clan, the clan search, and the create and settings form.
class ClanScreen final : public ScreenOf<ScreenKind::Clan, ClanScreenUI>, public IClanScreen {
public:
    void setGoToSettings(bool showSettings) override { ui()->showSettings = showSettings; }
    /// As hiding the screen does.
    void clear()
    {
        ui()->showing().close();
        ui()->clear();
    }
};

} // namespace mq::game

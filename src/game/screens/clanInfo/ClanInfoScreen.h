#pragma once

#include "game/screens/BaseScreen.h"
#include "game/screens/ScreenInputs.h"
#include "game/screens/clanInfo/ClanInfoScreenUI.h"

namespace mq::game {

/// One clan, with its members.
class ClanInfoScreen final : public ScreenOf<ScreenKind::ClanInfo, ClanInfoScreenUI>, public IClanInfoScreen {
public:
    void setClanId(int clanId) override { ui()->clanId = clanId; }
    /// Waits for the clan. A visit that never gets it is abandoned, and the old screen stays.
    void prepare(const Handler<>& onReady) override;
};

} // namespace mq::game

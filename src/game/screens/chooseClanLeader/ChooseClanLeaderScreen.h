#pragma once

#include "game/screens/BaseScreen.h"
#include "game/screens/ScreenInputs.h"
#include "game/screens/chooseClanLeader/ChooseClanLeaderScreenUI.h"

namespace mq::game {

/// The founder's hand-over before leaving a clan that has other members.
class ChooseClanLeaderScreen final : public ScreenOf<ScreenKind::ChooseClanLeader, ChooseClanLeaderScreenUI>,
                                     public IChooseClanLeaderScreen {
public:
    void setClan(const Ref<ClanData>& clan) override { ui()->clanData = clan; }
};

} // namespace mq::game

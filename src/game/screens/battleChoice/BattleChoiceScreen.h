#pragma once

#include "game/screens/BaseScreen.h"
#include "game/screens/battleChoice/BattleChoiceUI.h"

namespace mq::game {

struct UserData;

/// The main screen. After a won battle it may ask the player to rate the game.
class BattleChoiceScreen final : public ScreenOf<ScreenKind::BattleChoice, BattleChoiceUI> {
public:
    void onShow() override;
    void onHide() override;

private:
    void askForRating(const Ref<UserData>& user);
};

} // namespace mq::game

#pragma once

#include "platform/core/Handler.h"

namespace mq::game {

class BattleUI;

/// Introduces a new player's first battle: a greeting, the dialog that explains the HUD, and a hand that shows how to
/// play a card.
class FirstBattleScript final : public Object {
public:
    explicit FirstBattleScript(Ref<BattleUI> hud);

    /// Calls back when the player has placed a card.
    void run(bool afterLose, const Handler<>& onDone);
    /// Takes the hand off the screen.
    void stop();

private:
    void explainHud();
    void pointAtCard();
    void onCardUse();

    Ref<BattleUI> _hud;
    Handler<> _onDone;
};

} // namespace mq::game

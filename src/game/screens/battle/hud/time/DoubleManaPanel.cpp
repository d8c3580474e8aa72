/*
 * Shows a banner once when the game time passes a given start, then fades it out; clearPanel()
 * readies it for another battle.
 */
#include "game/screens/battle/hud/time/DoubleManaPanel.h"

#include "game/logicServer/state/WorldState.h"
#include "platform/tween/Tween.h"

namespace mq::game {

void DoubleManaPanel::init()
{
    setTouchable(false);
    const auto label =
        HudLabels::add(*this, 80, HudLabels::COLOR_WHITE, HudLabels::sourceText("battle.manaDescription"));
    label->setX(-label->width() / 2);
    hide();
}

void DoubleManaPanel::renderState(const battle::WorldState& state, double start)
{
    // If start is 1000, a battle first seen at 1500 is marked done in silence; one seen at 900 and
    // then at 1001 gets the banner.
    if (!_isDone && state.timeManager.gameTime > start) {
        _isDone = true;
        if (!_isFirstState) {
            setVisible(true);
            showing().play(tween::to(this, 0.3).alpha(0).delay(2.5).onComplete({this, &DoubleManaPanel::hide}).tween());
        }
    }
    _isFirstState = false;
}

void DoubleManaPanel::clearPanel()
{
    _isFirstState = true;
    _isDone = false;
    hide();
}

void DoubleManaPanel::hide()
{
    setVisible(false);
    // The fade leaves alpha at 0, and the next banner needs it back at 1.
    setAlpha(1);
}

} // namespace mq::game

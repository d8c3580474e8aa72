/*
 * Holds what each start() of a transition refreshes: the two screens, the callback, and what has
 * changed since the previous start. Its complete() hands control back to whoever asked for the
 * switch.
 */
#include "game/view/transitions/ScreensAnimation.h"

#include "game/data/Player.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/ControlLibrary.h"
#include "game/view/GameView.h"
#include "platform/tween/Timeline.h"

namespace mq::game {

void ScreensAnimation::start(const Ref<BaseScreen>& from, const Ref<BaseScreen>& to, const Handler<>& onDone)
{
    _from = from;
    _to = to;
    _onDone = onDone;

    // The sizes begin at 0, so the first start counts as a resize.
    _wasResized = _lastWidth != gameView()->baseWidth() || _lastHeight != gameView()->baseHeight();
    _lastWidth = gameView()->baseWidth();
    _lastHeight = gameView()->baseHeight();

    const auto& arena = Player::instance()->rate.arena();
    const int arenaId = arena ? arena->id : 0;
    _arenaImageWasChanged = std::exchange(_lastArenaId, arenaId) != arenaId;
}

void ScreensAnimation::complete()
{
    // Emptied before it is called, so a start() made from the callback can store its own.
    std::exchange(_onDone, {})();
}

const Ref<GameView>& ScreensAnimation::gameView()
{
    return GameView::instance();
}

const Ref<MainButtonsPanel>& ScreensAnimation::mainButtonsPanel()
{
    return gameView()->getMainButtonsPanel();
}

double ScreensAnimation::speedFactor()
{
    return ControlLibrary::instance()->screenAnimationSpeedCoef;
}

void ScreensAnimation::sameReverseHack(tween::Timeline& first, tween::Timeline& second)
{
    // Totals of 0.5 and 0.3 append a wait of 0.2 to the second, which comes first when played
    // backward.
    const double lead = first.totalDuration() - second.totalDuration();
    (lead > 0 ? second : first).appendWait(std::abs(lead));
    first.reverseFromEnd();
    second.reverseFromEnd();
}

} // namespace mq::game

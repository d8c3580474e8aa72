/*
 * Moves the leaving and the arriving screen by one view height on two timelines of equal length,
 * and ends the transition once both have finished. The switch counts as forward if
 * BackStackManager's preventObject() is the screen being left.
 */
#include "game/view/transitions/DefaultAnimation.h"

#include "game/view/BackStackManager.h"
#include "game/view/GameView.h"
#include "game/view/MainButtonsPanel.h"
#include "platform/tween/Timeline.h"

namespace mq::game {

void DefaultAnimation::start(const Ref<BaseScreen>& from, const Ref<BaseScreen>& to, const Handler<>& onDone)
{
    ScreensAnimation::start(from, to, onDone);
    const double seconds = 0.7 * speedFactor();
    const bool isForward = BackStackManager::instance()->preventObject() == from;
    const double travel = isForward ? gameView()->baseHeight() : -gameView()->baseHeight();

    _incoming = create<tween::Timeline>(tween::Ease::SineOut);
    _outgoing = create<tween::Timeline>(tween::Ease::SineOut);
    _incoming->from(to->ui(), seconds, 0).y(-travel);
    _outgoing->to(from->ui(), seconds, 0).y(travel);
    // Going forward, the menu leaves with the old screen; going back, it returns with the new one.
    if (const auto& menu = mainButtonsPanel(); menu && isForward)
        _outgoing->to(menu, seconds, 0).y(MainButtonsPanel::BOTTOM);
    else if (menu)
        _incoming->from(menu, seconds, 0).y(MainButtonsPanel::BOTTOM);

    for (const auto& timeline : {_incoming, _outgoing}) {
        ++_running;
        timeline->onComplete = {this, &DefaultAnimation::onTimelineDone};
        timeline->play();
    }
}

void DefaultAnimation::onTimelineDone()
{
    if (--_running == 0)
        complete();
}

void DefaultAnimation::complete()
{
    // Rewinding puts the old screen, and a menu that left with it, back in place; what arrived
    // already rests where it belongs.
    _outgoing->seek(0);
    tween::kill(_outgoing);
    tween::kill(_incoming);
    ScreensAnimation::complete();
}

} // namespace mq::game

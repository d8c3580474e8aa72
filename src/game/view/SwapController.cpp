/*
 * Calls the left or right handler when a touch on the target ends as a quick, mostly horizontal
 * move. The start of a touch records its place and time and unlocks the detector; the end is
 * judged against them.
 */
#include "game/view/SwapController.h"

#include "game/GameSYS.h"
#include "game/view/overlays/BlockArea.h"
#include "platform/core/Error.h"
#include "platform/gpu/Touch.h"
#include "platform/runtime/Runtime.h"
#include "util/ShowingScope.h"

namespace mq::game {

SwapController::SwapController(const Ref<gpu::DisplayObject>& target, Handler<> onLeft, Handler<> onRight)
    : _target(target), _onLeft(std::move(onLeft)), _onRight(std::move(onRight))
{
    if (!_onLeft && !_onRight)
        throw Error("Хотябы одна функция не должна быть null");
}

void SwapController::activate(ShowingScope& showing)
{
    activate();
    showing.atClose({this, &SwapController::deactivate});
}

void SwapController::activate()
{
    _target->addEventListener(gpu::TOUCH, {this, &SwapController::onTouch});
}

void SwapController::deactivate()
{
    _target->removeEventListener(gpu::TOUCH, {this, &SwapController::onTouch});
    // A touch begun before this must not count as a swipe if the detector is turned on again
    // before it ends.
    _locked = true;
}

void SwapController::onTouch(gpu::TouchEvent& event)
{
    // Touches on the input block bubble up to the stage like any other.
    if (globalBlock || (GameSYS::blockArea && GameSYS::blockArea->visible()))
        return;

    const gpu::DisplayObject* target = _target.get();
    if (const gpu::Touch* began = event.getTouch(target, gpu::TouchPhase::Began)) {
        _start = began->getLocation(target);
        _startTime = runtime::getTimer();
        _locked = false;
        return;
    }

    const gpu::Touch* ended = event.getTouch(target, gpu::TouchPhase::Ended);
    if (_locked || !ended || ended->cancelled)
        return;
    const Point way = ended->getLocation(target) - _start;
    // Example: 40 to the right and 25 down within 200 ms calls _onRight; with 45 down, or after
    // 300 ms, nothing happens.
    if (std::abs(way.x) >= minDistance && std::abs(way.x) > std::abs(way.y) &&
        runtime::getTimer() - _startTime <= maxSwapTtime) {
        (way.x > 0 ? _onRight : _onLeft)();
        // Listeners that come later do not get a touch already used as a swipe.
        event.stopImmediatePropagation();
    }
}

} // namespace mq::game

/*
 * Translates the touch events of one target into mouse-like events on that same target. Each
 * controller hooks the target's touch event in init, judges every event in onTargetTouch and, when
 * its condition holds, sends its own type through dispatchEvent. The click controllers share
 * followPress; the native one also waits for the stage's mouse-up. Cleanup undoes the hooks and
 * gives up the target, after which a controller must not be used.
 */
#include "frameworks/gpu/mouse/Controllers.h"

#include "platform/runtime/Stage.h"

namespace mq::display::mouse {

using gpu::TouchPhase;

void BaseController::init()
{
    _target->addEventListener(gpu::TOUCH, {this, &BaseController::onTargetTouch});
}

void BaseController::cleanup()
{
    _target->removeEventListener(gpu::TOUCH, {this, &BaseController::onTargetTouch});
    // Takes every handler of this type off the target, including those added without the
    // controller.
    _target->removeEventListeners(_type);
    _target.reset();
}

void BaseController::dispatchEvent(StarMouseEvent event)
{
    _target->dispatchEvent(_type, event, true);
}

// An ended touch matches no branch, so the flag keeps the result of the last begin or move for the
// caller to read. Leaving is not final: with bounds from x 10 to 60, a move to 70 clears the flag
// and one back to 40 sets it again.
void BoundedPressController::followPress(const gpu::Touch* touch)
{
    if (!touch) {
        _isWithinBounds = false;
    } else if (touch->phase == TouchPhase::Began) {
        _isWithinBounds = true;
        _boundsRect = _target->getBounds(nullptr);
    } else if (touch->phase == TouchPhase::Moved) {
        _isWithinBounds = _boundsRect.contains(touch->position);
    }
}

void ClickController::onTargetTouch(const gpu::TouchEvent& event)
{
    const gpu::Touch* touch = event.getTouch(_target.get());
    followPress(touch);
    if (touch && touch->phase == TouchPhase::Ended && _isWithinBounds && !touch->cancelled)
        dispatchEvent(StarMouseEvent(event));
}

void NativeClickController::cleanup()
{
    // Comes first, since a mouse-up arriving after the base cleanup would dispatch on a target
    // already given up.
    listenToStage(false);
    BaseController::cleanup();
}

void NativeClickController::onTargetTouch(const gpu::TouchEvent& event)
{
    const gpu::Touch* touch = event.getTouch(_target.get());
    followPress(touch);
    // An ended touch leaves the registration alone, so that the stage's mouse-up still finds the
    // handler if it comes after the touch event.
    if (!touch || touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Moved)
        listenToStage(_isWithinBounds);
}

void NativeClickController::onStageMouseUp(const runtime::MouseEvent& event)
{
    // Unregistering before the dispatch limits each press to one click.
    listenToStage(false);
    if (_isWithinBounds)
        dispatchEvent(StarMouseEvent(event));
}

void NativeClickController::listenToStage(bool listen)
{
    auto& onMouseUp = runtime::Stage::instance().onMouseUp;
    if (listen)
        onMouseUp.addHandlerIfNotExists(_stageListener);
    else
        onMouseUp.removeHandler(_stageListener);
}

void RollOverController::onTargetTouch(const gpu::TouchEvent& event)
{
    // Stores the new state and returns the old one, so only the change to hovering sends an event.
    // Any touch event without a hovering touch on the target re-arms it.
    const bool wasOver = std::exchange(_isOver, event.getTouch(_target.get(), TouchPhase::Hover) != nullptr);
    if (_isOver && !wasOver)
        dispatchEvent(StarMouseEvent(event));
}

// Keeps no state: a touch that ends on the target counts as rolling out, even if the pointer stays
// there.
void RollOutController::onTargetTouch(const gpu::TouchEvent& event)
{
    const gpu::Touch* touch = event.getTouch(_target.get());
    if (!touch || touch->phase == TouchPhase::Stationary || touch->phase == TouchPhase::Ended)
        dispatchEvent(StarMouseEvent(event));
}

void MouseDownController::onTargetTouch(const gpu::TouchEvent& event)
{
    if (event.getTouch(_target.get(), TouchPhase::Began))
        dispatchEvent(StarMouseEvent(event));
}

void MouseUpController::onTargetTouch(const gpu::TouchEvent& event)
{
    // Unlike a click, this asks neither for the press bounds nor whether the touch was cancelled.
    if (event.getTouch(_target.get(), TouchPhase::Ended))
        dispatchEvent(StarMouseEvent(event));
}

} // namespace mq::display::mouse

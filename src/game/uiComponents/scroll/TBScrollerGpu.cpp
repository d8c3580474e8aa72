/*
 * Feeds touches, wheel turns and frames into the scrolling physics of the base class. The touch
 * handlers record just the finger's latest location; advanceTime() applies it once a frame, as a
 * drag while `_isTouching` is set and as a fling after that. A wheel turn starts a fling through
 * move(). `_animating` lets frames pass without work while nothing moves.
 */
#include "game/uiComponents/scroll/TBScrollerGpu.h"

#include "frameworks/gpu/GpuRoot.h"
#include "frameworks/gpu/StarSYS.h"
#include "platform/core/Error.h"
#include "platform/runtime/Stage.h"

namespace mq::game {

TBScrollerGpu::TBScrollerGpu(const Ref<gpu::DisplayObject>& content, const std::optional<Rectangle>& area,
                             const Weak<gpu::DisplayObject>& touchZone, const Weak<gpu::DisplayObject>& locationZone,
                             TBScrollOrientation orientation)
    : TBBaseScroller(content, area, orientation), _touchZone(touchZone ? touchZone : Weak(content)),
      _locationZone(locationZone ? locationZone : _touchZone)
{
}

void TBScrollerGpu::activate(ShowingScope& showing)
{
    // Also when it is active already: a screen may have it activated before its showing begins.
    activate();
    // deactivate() accepts a scroller that is already inactive, so pausing by hand before the
    // showing ends does no harm.
    showing.atClose({this, &TBScrollerGpu::deactivate});
}

void TBScrollerGpu::activate()
{
    if (_activated)
        return;
    _activated = true;
    // The content may have changed size or been left beyond an end while the scroller was
    // inactive.
    refresh();
    listenToZone(true);
    display::StarSYS::juggler->add(this);
    runtime::Stage::instance().onMouseWheel.addHandler({this, &TBScrollerGpu::onWheel});
}

void TBScrollerGpu::deactivate()
{
    forceStopDrag();
    if (!_activated)
        return;
    _activated = false;
    endTouch();
    listenToZone(false);
    display::StarSYS::juggler->remove(this);
    runtime::Stage::instance().onMouseWheel.removeHandlersOf(this);
}

void TBScrollerGpu::forceStopDrag()
{
    TBBaseScroller::forceStopDrag();
    onAnimationStop();
}

void TBScrollerGpu::onAnimationStop()
{
    _animating = false;
    _preventWheel = 0;
}

void TBScrollerGpu::setTouchZone(const Weak<gpu::DisplayObject>& touchZone)
{
    // The listener has to leave the old zone before the pointer to it is replaced.
    listenToZone(false);
    _touchZone = touchZone ? touchZone : Weak(_content.as<gpu::DisplayObject>());
    listenToZone(_activated);
}

void TBScrollerGpu::listenToZone(bool listen)
{
    // Listening needs a living zone; removal also copes with one that is gone.
    if (listen)
        _touchZone->addEventListener(gpu::TOUCH, {this, &TBScrollerGpu::onZoneTouch});
    else if (_touchZone)
        _touchZone->removeEventListener(gpu::TOUCH, {this, &TBScrollerGpu::onZoneTouch});
}

void TBScrollerGpu::advanceTime(double seconds)
{
    if (!_animating)
        return;
    if (_isTouching)
        updateUserMove(_location);
    else
        updateFling(seconds);
}

void TBScrollerGpu::onZoneTouch(gpu::TouchEvent& event)
{
    const gpu::Touch* touch = event.getTouch(_touchZone.get(), gpu::TouchPhase::Began);
    if (!touch)
        return followTouch(event);
    // Checked before any drag state changes. An area of zero width or height at the origin ends up
    // here.
    if (bottomBound() == 0 || rightBound() == 0)
        throw Error("Прокрутка работать не будет, так как одна из границ не настроена");

    _preventWheel = 0;
    _isTouching = _animating = true;
    _location = touch->getLocation(_locationZone.get());
    startUserMove(_location);
    // The zone may be the stage, where a swipe detector keeps the end of a touch to itself; the root hears it first.
    display::StarSYS::rootSprite->addEventListener(gpu::TOUCH, {this, &TBScrollerGpu::followTouch});
}

void TBScrollerGpu::followTouch(gpu::TouchEvent& event)
{
    // One event may arrive through both the zone and the root; after the first has ended the
    // touch, the second stops here.
    if (!_isTouching)
        return;
    if (const gpu::Touch* touch = event.getTouch(event.currentTarget, gpu::TouchPhase::Moved))
        _location = touch->getLocation(_locationZone.get());
    else if (event.getTouch(event.currentTarget, gpu::TouchPhase::Ended))
        endTouch();
}

void TBScrollerGpu::endTouch()
{
    stopUserMove();
    _isTouching = false;
    display::StarSYS::rootSprite->removeEventListener(gpu::TOUCH, {this, &TBScrollerGpu::followTouch});
}

void TBScrollerGpu::onWheel(const runtime::WheelEvent& event)
{
    constexpr double GLIDE_SECONDS = 0.4;

    const int delta = event.delta;
    if (minY() == maxY() || delta == 0)
        return;
    // Quick turns add up: with the content at -100, the first turn of -1 aims at -130 and the next
    // at -160. Once the content has passed the target or the wheel reverses, counting starts again
    // from where the content is.
    const bool hasPassedTarget = (_content->y() - _preventWheel) * delta > 0;
    const bool hasTurned = delta * _preventDelta < 0;
    if (_preventWheel == 0 || hasPassedTarget || hasTurned)
        _preventWheel = _content->y();

    const double step = scrollWheelDistance * delta;
    // The end is tested before the step is added, so the target can lie up to one step beyond it:
    // with minY at -600, -590 becomes -620.
    if (delta < 0 ? _preventWheel >= minY() : _preventWheel <= maxY()) {
        _preventWheel += step;
        move(_preventWheel, GLIDE_SECONDS);
    } else {
        _preventWheel = step;
    }
    _preventDelta = delta;
}

} // namespace mq::game

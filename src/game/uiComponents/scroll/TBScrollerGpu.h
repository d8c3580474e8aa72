#pragma once

#include "game/uiComponents/scroll/TBBaseScroller.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Touch.h"
#include "util/ShowingScope.h"

namespace mq::game {

/// Scrolls a display object by touch and by the mouse wheel. It does not clip.
///
///     _scroller = create<TBScrollerGpu>(_rows, Rectangle{0, 0, WIDTH, HEIGHT}, this);
///     _scroller->addReceiver(this);
///     _scroller->activate(showing());     // until the showing ends
class TBScrollerGpu : public TBBaseScroller, public gpu::IAnimatable {
public:
    /// For each line of a wheel turn.
    int scrollWheelDistance = 30;

    /// A drag starts on `touchZone` (the content by default) and is measured in the coordinates of `locationZone` (the
    /// touch zone by default), which should stand still. Neither is kept alive.
    explicit TBScrollerGpu(const Ref<gpu::DisplayObject>& content, const std::optional<Rectangle>& area = {},
                           const Weak<gpu::DisplayObject>& touchZone = nullptr,
                           const Weak<gpu::DisplayObject>& locationZone = nullptr,
                           TBScrollOrientation orientation = TBScrollOrientation::VERTICAL);

    /// Follows touches and the wheel until the showing ends; the stage's wheel turns reach every active scroller.
    void activate(ShowingScope& showing);
    /// For a pause within a showing, such as a drag that takes over the touches.
    void activate();
    void deactivate() override;
    void forceStopDrag() override;
    /// None stands for the content. The location zone stays.
    void setTouchZone(const Weak<gpu::DisplayObject>& touchZone);

    void advanceTime(double seconds) override;

private:
    void onAnimationStart() override { _animating = true; }
    void onAnimationStop() override;

    void listenToZone(bool listen);
    void onZoneTouch(gpu::TouchEvent& event);
    void followTouch(gpu::TouchEvent& event);
    void endTouch();
    void onWheel(const runtime::WheelEvent& event);

    Weak<gpu::DisplayObject> _touchZone;
    Weak<gpu::DisplayObject> _locationZone;
    bool _isTouching = false;
    Point _location;
    bool _activated = false;
    bool _animating = false;
    /// The y that the wheel is heading for; 0 for none.
    double _preventWheel = 0;
    int _preventDelta = 0;
};

} // namespace mq::game

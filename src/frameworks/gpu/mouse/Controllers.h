/*
 * Declares one controller class for each mouse-like event type, on a base that ties a target to a
 * type. Listeners are stored on the target itself; a controller only produces the events they wait
 * for. The target owns its controllers through a record, while they refer back to it weakly.
 * Subclasses differ in how onTargetTouch judges a touch.
 */
#pragma once

#include "frameworks/gpu/mouse/StarMouseUtil.h"

/// The workings of StarMouseUtil; nothing else includes this.
namespace mq::display::mouse {

/// Watches the touches of one object, and dispatches one type of mouse-like event on it.
class BaseController : public Object {
public:
    // Only stores its arguments; watching starts in init.
    BaseController(const StarMouseUtil::Type& type, StarMouseUtil::Target target) : _target(target), _type(type) {}

    void addListener(const StarMouseUtil::Listener& handler) { _target->addEventListener(_type, handler); }
    void removeListener(const StarMouseUtil::Listener& handler) { _target->removeEventListener(_type, handler); }
    /// Counts handlers that were put on the target directly, too.
    bool hasListeners() const { return _target->hasEventListener(_type); }
    // To be called before a controller is dropped while its target lives on. Overrides release
    // their own hooks first and call the base last, because the base resets the target.
    virtual void cleanup();

protected:
    virtual void onTargetTouch(const gpu::TouchEvent& event) = 0;
    void dispatchEvent(StarMouseEvent event);

    // Weak, because a strong reference would close a cycle from target to record to controller and
    // keep all three alive.
    Weak<gpu::DisplayObject> _target;

private:
    void init() override;

    // A reference, so the type must outlive the controller, as the static constants of
    // StarMouseUtil do.
    const StarMouseUtil::Type& _type;
};

/// Follows whether a press is still within the bounds that its target had when it began.
class BoundedPressController : public BaseController {
public:
    using BaseController::BaseController;

protected:
    // Subclasses call this first for each touch event, including those without a touch on the
    // target, which count as out of bounds.
    void followPress(const gpu::Touch* touch);

    bool _isWithinBounds = false;

private:
    /// In stage coordinates.
    Rectangle _boundsRect;
};

// Sends its event from within the touch event that ends the press.
class ClickController final : public BoundedPressController {
public:
    explicit ClickController(StarMouseUtil::Target target) : BoundedPressController(StarMouseUtil::CLICK, target) {}

private:
    void onTargetTouch(const gpu::TouchEvent& event) override;
};

// Uses touches only to learn whether a press is within bounds, and sends its event when the stage
// reports the mouse-up.
class NativeClickController final : public BoundedPressController {
public:
    explicit NativeClickController(StarMouseUtil::Target target)
        : BoundedPressController(StarMouseUtil::NATIVE_CLICK, target)
    {
    }
    // Needed when the target dies with its controllers and cleanup is never called: the stage
    // outlives them and would keep a handler to a destroyed object.
    ~NativeClickController() override { listenToStage(false); }

    void cleanup() override;

private:
    void onTargetTouch(const gpu::TouchEvent& event) override;
    void onStageMouseUp(const runtime::MouseEvent& event);
    // May be called repeatedly with the same value; every move within the bounds asks again, and
    // the handler is still registered just once.
    void listenToStage(bool listen);

    // Kept as a member so that adding and removing name the same handler.
    Handler<const runtime::MouseEvent&> _stageListener{this, &NativeClickController::onStageMouseUp};
};

class RollOverController final : public BaseController {
public:
    explicit RollOverController(StarMouseUtil::Target target) : BaseController(StarMouseUtil::ROLL_OVER, target) {}

private:
    void onTargetTouch(const gpu::TouchEvent& event) override;

    // False at first, so a pointer already over the target counts as entering with its first hover
    // event.
    bool _isOver = false;
};

class RollOutController final : public BaseController {
public:
    explicit RollOutController(StarMouseUtil::Target target) : BaseController(StarMouseUtil::ROLL_OUT, target) {}

private:
    void onTargetTouch(const gpu::TouchEvent& event) override;
};

class MouseDownController final : public BaseController {
public:
    explicit MouseDownController(StarMouseUtil::Target target) : BaseController(StarMouseUtil::MOUSE_DOWN, target) {}

private:
    void onTargetTouch(const gpu::TouchEvent& event) override;
};

class MouseUpController final : public BaseController {
public:
    explicit MouseUpController(StarMouseUtil::Target target) : BaseController(StarMouseUtil::MOUSE_UP, target) {}

private:
    void onTargetTouch(const gpu::TouchEvent& event) override;
};

} // namespace mq::display::mouse

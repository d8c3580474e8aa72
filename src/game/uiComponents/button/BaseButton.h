#pragma once

#include "platform/gpu/Sprite.h"
#include "platform/gpu/Touch.h"
#include "util/layout/ILayoutMeasurable.h"

namespace mq::game {

/// Follows a finger on a button and decides when it was a click. Subclasses draw the states.
class BaseButton : public gpu::Sprite, public ILayoutable {
public:
    enum MouseState { MOUSE_STATE_UP, MOUSE_STATE_OVER, MOUSE_STATE_DOWN };
    using TouchHandler = Handler<gpu::TouchEvent&>;

    explicit BaseButton(const TouchHandler& onClick = {}, bool isDisabled = false);

    bool isDisabled() const { return _isDisabled; }
    void setIsDisabled(bool isDisabled);
    const TouchHandler& onClick() const { return _onClick; }
    void setOnClick(const TouchHandler& onClick) { _onClick = onClick; }
    void setLayout(int x, int y, int width, int height) override;
    /// Puts the button into the hovered state without a pointer over it.
    void setOverMode(bool overMode);
    /// The button takes no more touches.
    void cleanup();

protected:
    void init() final;
    virtual void build() {}
    virtual void applyDisabled() { setUseHandCursor(!_isDisabled); }
    virtual void applyMouseState() {}
    virtual void applyLayout() {}

    MouseState _mouseState = MOUSE_STATE_UP;
    Rectangle _layout;

private:
    void onTouch(gpu::TouchEvent& event);
    void followFinger(Point position);
    void updateMouseState(MouseState state);

    TouchHandler _onClick;
    bool _isDisabled;
    bool _isHovered = false;
    bool _overMode = false;
    /// Where the button was on the stage when it was pressed, before it shrank.
    Rectangle _pressBounds;
};

} // namespace mq::game

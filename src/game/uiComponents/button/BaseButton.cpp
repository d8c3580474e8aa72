/*
 * Turns touches into the states up, over and down, and calls the click handler when a press ends
 * with the finger still on the button. init() builds before it dresses, because the apply methods
 * draw on what build() has made.
 */
#include "game/uiComponents/button/BaseButton.h"

namespace mq::game {

BaseButton::BaseButton(const TouchHandler& onClick, bool isDisabled) : _onClick(onClick), _isDisabled(isDisabled) {}

void BaseButton::init()
{
    build();
    applyDisabled();
    applyMouseState();
    applyLayout();
    addEventListener(gpu::TOUCH, {this, &BaseButton::onTouch});
}

void BaseButton::setIsDisabled(bool isDisabled)
{
    if (isDisabled == _isDisabled)
        return;
    _isDisabled = isDisabled;
    // A disabled button never hears the end of a press, so the press ends here.
    if (isDisabled) {
        _mouseState = MOUSE_STATE_UP;
        // With empty bounds, a finger still held down cannot press again by moving once the button
        // is enabled.
        _pressBounds = {};
    }
    applyDisabled();
}

void BaseButton::setLayout(int x, int y, int width, int height)
{
    _layout = {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width), static_cast<double>(height)};
    applyLayout();
}

void BaseButton::setOverMode(bool overMode)
{
    if (overMode == _overMode)
        return;
    _overMode = overMode;
    updateMouseState(_overMode || _isHovered ? MOUSE_STATE_OVER : MOUSE_STATE_UP);
}

void BaseButton::cleanup()
{
    removeEventListener(gpu::TOUCH, {this, &BaseButton::onTouch});
    _onClick = {};
}

void BaseButton::onTouch(gpu::TouchEvent& event)
{
    if (_isDisabled)
        return;
    const gpu::Touch* touch = event.getTouch(this);
    if (!touch || touch->phase == gpu::TouchPhase::Hover) {
        _isHovered = touch != nullptr;
        updateMouseState(_isHovered ? MOUSE_STATE_OVER : MOUSE_STATE_UP);
    } else if (touch->phase == gpu::TouchPhase::Began && _mouseState != MOUSE_STATE_DOWN) {
        // Measured on the stage, like the touch's position, and before the pressed look can change
        // the size.
        _pressBounds = getBounds(nullptr);
        updateMouseState(MOUSE_STATE_DOWN);
    } else if (touch->phase == gpu::TouchPhase::Moved) {
        followFinger(touch->position);
    } else if (touch->phase == gpu::TouchPhase::Ended && _mouseState == MOUSE_STATE_DOWN) {
        // Released before the callback runs, so that the callback meets a button at rest. A finger
        // that slid off has already set the state to up, so its end is no click.
        updateMouseState(MOUSE_STATE_UP);
        if (!touch->cancelled)
            _onClick(event);
    }
}

void BaseButton::followFinger(Point position)
{
    _isHovered = _pressBounds.contains(position);
    // Sliding off lifts the button and sliding back presses it again; a button that is merely
    // hovered stays so.
    if (_mouseState != MOUSE_STATE_OVER)
        updateMouseState(_isHovered ? MOUSE_STATE_DOWN : MOUSE_STATE_UP);
}

void BaseButton::updateMouseState(MouseState state)
{
    if (state == _mouseState)
        return;
    _mouseState = state;
    applyMouseState();
}

} // namespace mq::game

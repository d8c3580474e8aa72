/*
 * A click restarts a fade of 45 frames, from almost transparent to opaque, and is passed on
 * through onClick.
 */
#include "util/log/viewer/FadingButton.h"

#include "platform/runtime/Runtime.h"

namespace mq {

void FadingButton::init()
{
    setButtonMode(true);
    setMouseChildren(false);
    onMouse(vec::Mouse::Click).addHandler({this, &FadingButton::handleClick});
}

void FadingButton::handleClick()
{
    _framesLeft = ANIMATION_LENGTH;
    // A click during a fade only resets the count; a second handler would count down twice a
    // frame.
    runtime::onEnterFrame().addHandlerIfNotExists({this, &FadingButton::fade});
    onClick.send();
}

void FadingButton::fade()
{
    // Runs from 1 - 44/45, about 0.02, up to exactly 1.
    setAlpha(1 - static_cast<double>(--_framesLeft) / ANIMATION_LENGTH);
    if (_framesLeft == 0)
        runtime::onEnterFrame().removeHandler({this, &FadingButton::fade});
}

} // namespace mq

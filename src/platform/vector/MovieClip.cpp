/*
 * Plays by swapping the picture at child index 0 in the animation phase, where play registers
 * advance and stop removes it.
 */
#include "platform/vector/MovieClip.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace mq::vec {

void MovieClip::init()
{
    show(1);
    play();
}

int MovieClip::totalFrames() const
{
    return std::max(1, static_cast<int>(_frames.size()));
}

void MovieClip::play()
{
    _isPlaying = true;
    // A second registration would advance two frames at a time.
    runtime::onPhase(runtime::Phase::Animate).addHandlerIfNotExists({this, &MovieClip::advance});
}

void MovieClip::stop()
{
    _isPlaying = false;
    runtime::onPhase(runtime::Phase::Animate).removeHandler({this, &MovieClip::advance});
}

void MovieClip::gotoAndStop(int frame)
{
    stop();
    show(std::clamp(frame, 1, totalFrames()));
}

void MovieClip::advance()
{
    // With three frames, 1 leads to 2 and 3 leads back to 1.
    show(_currentFrame % totalFrames() + 1);
}

void MovieClip::show(int frame)
{
    if (_frames.empty())
        return;
    // The first call, from init, asks for the current frame, whose picture is not a child yet, so
    // nothing is removed.
    if (frame != _currentFrame)
        removeChild(_frames[_currentFrame - 1]);
    _currentFrame = frame;
    addChildAt(_frames[frame - 1], 0);
}

} // namespace mq::vec

/*
 * Advances the playing animations once per frame. Starting one puts it into a shared list; each
 * frame its step turns the time that has passed into a new position, and moveTo applies that
 * position and calls the callbacks. Callbacks may move, kill or restart the animation that called
 * them, which moveTo detects by a generation number that each such change raises.
 */
#include "platform/tween/Animation.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace mq::tween {

namespace {

constexpr double BEFORE_START = -1;
/// Sums of decimal fractions miss their mark by a rounding error; this close counts as there.
constexpr double TOLERANCE = 1e-7;

/// Guarded, so that one failing callback cannot keep a timeline from ever completing. The copy lets it replace itself.
void notify(Handler<> callback)
{
    runtime::guarded(callback);
}

} // namespace

std::vector<Ref<Animation>>& Animation::scheduled()
{
    static std::vector<Ref<Animation>> animations;
    return animations;
}

void Animation::stepAll()
{
    // Callbacks can make the list grow and reallocate, hence the index, the count fixed beforehand
    // and the reference held by the closure.
    auto& animations = scheduled();
    // What a callback starts is appended, and waits for the next frame.
    for (std::size_t i = 0, count = animations.size(); i < count; ++i)
        runtime::guarded([animation = animations[i]] { animation->step(); });

    // Released after the list is whole again: a dying closure may start or kill other animations.
    std::vector<Ref<Animation>> stopped;
    std::erase_if(animations, [&](const Ref<Animation>& animation) {
        // Cleared only on leaving the list, so an animation that a callback starts again in the
        // same frame is not entered twice.
        animation->_scheduled = animation->_playing;
        if (!animation->_playing)
            stopped.push_back(animation);
        return !animation->_playing;
    });
}

void Animation::setDelay(double seconds)
{
    _delay = _delayLeft = std::max(0.0, seconds);
}

void Animation::play()
{
    start(false);
}

void Animation::restart()
{
    seek(0);
    start(false);
}

void Animation::reverseFromEnd()
{
    seekToEnd();
    start(true);
}

void Animation::kill()
{
    _playing = false;
    _killed = true;
    // Makes a moveTo that is still under way skip its remaining callbacks.
    ++_generation;
}

void Animation::seek(double time)
{
    _delayLeft = 0;
    // Zero counts as not yet begun, so that playing on from there calls onStart.
    moveTo(time > 0 ? time : BEFORE_START, false);
}

void Animation::seekToEnd()
{
    _delayLeft = 0;
    moveTo(totalDuration(), false);
}

void Animation::seekWithCallbacks(double time)
{
    _delayLeft = 0;
    moveTo(time, true);
}

void Animation::complete()
{
    pause();
    if (!_killed)
        seekWithCallbacks(totalDuration());
}

void Animation::start(bool backward)
{
    _backward = backward;
    _playing = true;
    _killed = false;
    // Time spent stopped must not count as elapsed.
    _lastStep = runtime::getTimer();
    if (std::exchange(_scheduled, true))
        return;
    if (scheduled().empty())
        runtime::onPhase(runtime::Phase::Animate).addHandlerIfNotExists(&Animation::stepAll);
    scheduled().emplace_back(this);
}

void Animation::step()
{
    if (_repeat > 0 && isOrphaned())
        pause();
    if (!_playing)
        return;

    const std::int64_t now = runtime::getTimer();
    // Only what exceeds the delay moves the animation: with 0.010 s of delay left, a frame of
    // 0.016 s advances it by 0.006 s.
    const double elapsed = static_cast<double>(now - std::exchange(_lastStep, now)) / 1000 - _delayLeft;
    _delayLeft = std::max(0.0, -elapsed);
    if (_delayLeft > TOLERANCE)
        return;

    const double target = _backward ? _time - elapsed : _time + elapsed;
    // Stopped before the callbacks run, so that they can start it again.
    _playing = _backward ? target > TOLERANCE : target < totalDuration() - TOLERANCE;
    if (_playing || !_backward)
        return moveTo(target, true);

    // Leaves the animation as not begun, so that playing it forward calls onStart again. A
    // callback in here may kill it, hence the check that follows.
    moveTo(BEFORE_START, true);
    if (!_killed)
        notify(onReverseComplete);
}

double Animation::repetitionAt(double time) const
{
    // With a duration of 2 and a repeat of 2, time 5 is in repetition 2; time 6 would give 3 and
    // is held at 2.
    return _repeat > 0 && duration() > 0 ? std::min<double>(std::floor(time / duration()), _repeat) : 0;
}

void Animation::moveTo(double time, bool withCallbacks)
{
    const double total = totalDuration();
    const bool entered = time >= -TOLERANCE;
    // Snaps times near the end to exactly the total, which the equality tests below rely on.
    time = !entered ? 0 : time >= total - TOLERANCE ? total : std::max(0.0, time);
    if (entered == _entered && time == _time)
        return;

    const bool starts = entered && !_entered;
    const bool forward = starts || time > _time;
    const bool ends = entered && time == total;
    const double repetition = repetitionAt(time);
    // Must be worked out before _time is overwritten.
    const bool entersNewRepetition = repetition != repetitionAt(_time);
    _entered = entered;
    _time = time;

    // A callback may release the last other reference.
    const Ref<Animation> self(this);
    const unsigned generation = ++_generation;
    const auto mayCall = [&] { return withCallbacks && generation == _generation; };

    if (starts && mayCall())
        notify(onStart);
    if (generation != _generation)
        return;
    // With a duration of 2, time 5 lies 1 second into repetition 2. The very end counts as a full
    // duration, free of rounding.
    const double timeInRepetition = ends ? duration() : repetition > 0 ? time - repetition * duration() : time;
    apply({entered ? timeInRepetition : BEFORE_START, repetition, forward, entersNewRepetition, withCallbacks});
    if (mayCall())
        notify(onUpdate);
    // Asks again, as onUpdate may have moved or killed the animation.
    if (forward && ends && mayCall())
        notify(onComplete);
}

} // namespace mq::tween

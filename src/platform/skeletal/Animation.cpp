/*
 * Runs an armature's animation: start() binds the timelines and makes a new state, advanceTime()
 * moves the playhead, poses the armature and then sends the events that were passed. The state
 * counts milliseconds over all rounds, and position() folds them into one. Two marks on it, the
 * time reached and the time reported, decide which events are due. Handlers may replace the state
 * in the middle of this, so sendEvents() keeps comparing it with the current one.
 */
#include "platform/skeletal/Animation.h"

#include "platform/skeletal/Armature.h"

#include <algorithm>
#include <cmath>

namespace mq::skeletal {

namespace {

/// After a long stall only this many of the rounds that were skipped send their events.
constexpr int MAX_REPORTED_ROUNDS = 16;

/// Rounded to the microsecond, so that steps of 0.1 s add up to whole frames.
double withoutDrift(double milliseconds)
{
    return std::round(milliseconds * 1000) / 1000;
}

} // namespace

AnimationState::AnimationState(Ref<const AnimationData> data, const PlayOptions& options)
    : _data(std::move(data)), _playTimes(options.playTimes.value_or(_data->playTimes))
{
    // A round of 2 s asked to last 4 s runs at speed 0.5, so a step of 0.1 s moves the playhead by
    // 50 ms.
    if (options.duration && *options.duration > 0.0)
        _speed = totalTime() / *options.duration;
}

bool AnimationState::isAtEnd() const
{
    return _playTimes > 0 && _time >= static_cast<double>(_playTimes) * _data->duration;
}

double AnimationState::position() const
{
    // At the end fmod would give 0 and show the first frame; the last one has to stay. A length of
    // 0 must not reach fmod either.
    if (isAtEnd() || _data->duration == 0)
        return _data->duration;
    return std::fmod(std::max(0.0, _time), _data->duration);
}

Ref<AnimationState> Animation::start(std::string_view name, const PlayOptions& options)
{
    const AnimationData* data = _armature.armatureData().getAnimationData(name);
    if (!data)
        return nullptr;
    // Comes before any pose, since poseAt() reads what is bound here.
    _armature.bindTimelines(*data);
    return _state = create<AnimationState>(Ref<const AnimationData>(_armature._data, data), options);
}

Ref<AnimationState> Animation::gotoAndPlay(std::string_view name, const PlayOptions& options)
{
    const Ref<AnimationState> state = start(name, options);
    if (state) {
        _isRunning = true;
        applyPose();
    }
    return state;
}

Ref<AnimationState> Animation::gotoAndStop(std::string_view name, double seconds, double normalizedTime)
{
    const Ref<AnimationState> state = start(name, {});
    if (state) {
        _isRunning = false;
        state->_time = withoutDrift(1000 * (normalizedTime >= 0 ? normalizedTime * state->totalTime() : seconds));
        // After a jump, events up to that point count as sent. At 0 the mark stays at -1, so that
        // playing on still sends the events of time 0.
        if (state->_time > 0)
            state->_reported = state->_time;
        applyPose();
    }
    return state;
}

void Animation::play()
{
    const auto& animations = _armature.armatureData().animations;
    // A stopped run goes on from where it is; a completed one needs a new state, with its options
    // back to the data's own.
    if (_state && !_state->isComplete())
        _isRunning = true;
    else if (!animations.empty())
        gotoAndPlay(_state ? _state->name() : animations.front().name);
}

void Animation::reset()
{
    if (_state)
        gotoAndStop(_state->name());
}

bool Animation::hasAnimation(std::string_view name) const
{
    return _armature.armatureData().getAnimationData(name) != nullptr;
}

std::vector<std::string> Animation::animationList() const
{
    std::vector<std::string> names;
    for (const AnimationData& animation : _armature.armatureData().animations)
        names.push_back(animation.name);
    return names;
}

Ref<AnimationState> Animation::getState(std::string_view name) const
{
    return _state && _state->name() == name ? _state : nullptr;
}

void Animation::applyPose()
{
    _armature.poseAt(_state->position());
}

void Animation::advanceTime(double seconds)
{
    if (!_isRunning)
        return;
    // Held here because a handler may start another animation and so drop the member's reference.
    const Ref<AnimationState> state = _state;
    state->_time = withoutDrift(state->_time + seconds * 1000 * state->_speed);
    if (state->isAtEnd()) {
        // Overshoot is cut off: two rounds of 1000 ms end at exactly 2000. Running is cleared
        // before the events go out, so that a handler can start the next animation without having
        // it stopped afterwards.
        state->_time = static_cast<double>(state->_playTimes) * state->_data->duration;
        state->_isComplete = true;
        _isRunning = false;
    }
    applyPose();
    sendEvents(state);
}

void Animation::sendEvents(const Ref<AnimationState>& state)
{
    const double from = state->_reported;
    const double to = state->_time;
    const bool completes = state->_isComplete;
    // Marked before anything is sent, and never moved back, so stepping backwards repeats nothing.
    state->_reported = std::max(from, to);
    // A handler that starts another animation, or disposes the armature, ends this one's events.
    const auto passed = [&](double time) { return from < time && time <= to && _state == state; };

    const double length = state->_data->duration;
    // On completion the time is on the boundary: 2000 of 1000 ms each gives 2, but the last round
    // played is number 1.
    const double lastRound = length > 0 ? std::floor(to / length) - (completes ? 1 : 0) : 0;
    const double firstRound = length > 0 ? std::max(0.0, std::ceil(from / length) - 1) : 0;
    // From 900 to 2300 with a length of 1000 covers rounds 0 to 2, oldest first. A long gap keeps
    // the latest rounds, and -1 skips the loop when nothing has been reached.
    for (int back = static_cast<int>(std::clamp<double>(lastRound - firstRound, -1, MAX_REPORTED_ROUNDS - 1));
         back >= 0; --back) {
        const double roundStart = (lastRound - back) * length;
        for (const FrameEventData& event : state->_data->events)
            if (passed(roundStart + event.time))
                _armature.onFrameEvent.send(event.label, _armature);
        // An endless animation of no length has no rounds to complete, so it reports none.
        if ((length > 0 || completes) && passed(roundStart + length))
            _armature.onLoopComplete.send(_armature);
    }
    if (completes && _state == state)
        _armature.onComplete.send(_armature);
}

} // namespace mq::skeletal

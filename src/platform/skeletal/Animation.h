#pragma once

#include "platform/core/Ref.h"
#include "platform/skeletal/SkeletonData.h"

#include <optional>

namespace mq::skeletal {

class Armature;

/// What is left out is taken from the animation's data: `gotoAndPlay("on", {.playTimes = 1})`.
struct PlayOptions {
    /// 0 repeats without end.
    std::optional<int> playTimes;
    /// The seconds that one round is stretched to.
    std::optional<double> duration;
};

/// One run of an animation. Times are in seconds.
class AnimationState {
public:
    AnimationState(Ref<const AnimationData> data, const PlayOptions& options);

    const std::string& name() const { return _data->name; }
    /// The length of one round, as the data gives it.
    double totalTime() const { return _data->duration / 1000.0; }
    /// The playhead within the round.
    double currentTime() const { return position() / 1000; }
    bool isComplete() const { return _isComplete; }

private:
    friend class Animation;

    /// Milliseconds into the round.
    double position() const;
    bool isAtEnd() const;

    Ref<const AnimationData> _data;
    int _playTimes;
    double _speed = 1;
    /// Milliseconds since the start, over all rounds. While it is negative the first frame waits.
    double _time = 0;
    /// The time up to which events have been sent, so that stepping back and forth sends none twice.
    double _reported = -1;
    bool _isComplete = false;
};

/// Chooses and runs the animation of an armature, one at a time. Starting one poses the armature at once; events come
/// only from Armature::advanceTime.
class Animation {
public:
    explicit Animation(Armature& armature) : _armature(armature) {}

    /// For an unknown name these change nothing and return no state.
    Ref<AnimationState> gotoAndPlay(std::string_view name, const PlayOptions& options = {});
    /// A `normalizedTime` from 0 to 1 is a share of the animation's length, and replaces `seconds`.
    Ref<AnimationState> gotoAndStop(std::string_view name, double seconds = 0, double normalizedTime = -1);

    /// Goes on after a stop; starts a completed animation again, or the first one when there has been none.
    void play();
    void stop() { _isRunning = false; }
    /// Stops at the start of the last animation.
    void reset();

    bool isPlaying() const { return _isRunning; }
    bool isComplete() const { return _state && _state->isComplete(); }
    bool hasAnimation(std::string_view name) const;
    std::vector<std::string> animationList() const;
    /// Empty before the first animation.
    const Ref<AnimationState>& lastAnimationState() const { return _state; }
    std::string lastAnimationName() const { return _state ? _state->name() : ""; }
    /// Empty unless that animation is the last one started.
    Ref<AnimationState> getState(std::string_view name) const;

private:
    friend class Armature;

    Ref<AnimationState> start(std::string_view name, const PlayOptions& options);
    void advanceTime(double seconds);
    void applyPose();
    void sendEvents(const Ref<AnimationState>& state);

    Armature& _armature;
    Ref<AnimationState> _state;
    bool _isRunning = false;
};

} // namespace mq::skeletal

#pragma once

#include "platform/core/Handler.h"

#include <cstdint>
#include <vector>

namespace mq::tween {

inline constexpr int REPEAT_FOREVER = 2147483647;

/// A playhead over a stretch of time: what tweens and timelines share.
///
/// While it plays it follows the runtime's clock in seconds and is owned by the frame loop, so nobody has to keep it.
/// While it is paused it belongs to whoever holds it and may be moved by hand, in any unit of time.
/// Callbacks may seek, pause, kill or drop the animation that calls them.
class Animation : public Object {
public:
    /// When the playhead, moving forward, leaves the start.
    Handler<> onStart;
    /// After every move of the playhead.
    Handler<> onUpdate;
    /// When the playhead, moving forward, reaches the end of the last repetition.
    Handler<> onComplete;
    /// When backward play reaches the start.
    Handler<> onReverseComplete;

    /// The length of one repetition.
    virtual double duration() const = 0;
    double totalDuration() const { return duration() * (_repeat + 1.0); }
    /// The playhead, from 0 to totalDuration().
    double time() const { return _time; }
    /// True during the delay too.
    bool isPlaying() const { return _playing; }

    /// The wait before the first play; inside a timeline it adds to the position.
    void setDelay(double seconds);
    /// The number of plays after the first.
    void setRepeat(int count) { _repeat = count; }

    /// Forward from where the playhead is.
    void play();
    /// Puts everything back to its start, then plays forward without the delay.
    void restart();
    /// Jumps to the end without callbacks, then plays backward.
    void reverseFromEnd();
    void pause() { _playing = false; }
    /// Stops on the spot, without callbacks, also from inside a callback or a timeline.
    void kill();

    /// Jumps without callbacks. The time is clamped, and at 0 every target is as it was before the first motion.
    void seek(double time);
    void seekToEnd();
    /// Jumps and makes the calls that a forward jump passes. Going back over a call arms it again.
    void seekWithCallbacks(double time);
    /// Jumps to the end with callbacks and stops. Does nothing more when already there.
    void complete();

protected:
    /// Where the playhead goes within one repetition.
    struct Move {
        /// Negative before the start.
        double time;
        double repetition;
        bool forward;
        bool entersNewRepetition;
        bool withCallbacks;
    };

    virtual void apply(const Move& move) = 0;
    /// True when playing on could change and call nothing, because all that it refers to has died.
    virtual bool isOrphaned() const { return !onComplete && !onUpdate; }

    /// The animations that follow the clock, oldest first, and some that have stopped since the last frame.
    static std::vector<Ref<Animation>>& scheduled();

private:
    friend class Timeline;
    friend void killTweensAt(const void* identity);

    static void stepAll();
    void start(bool backward);
    void step();
    void moveTo(double time, bool withCallbacks);
    double repetitionAt(double time) const;

    double _time = 0;
    double _delay = 0;
    double _delayLeft = 0;
    int _repeat = 0;
    std::int64_t _lastStep = 0;
    /// Counts moves and kills, so that a move notices when one of its callbacks has overtaken it.
    unsigned _generation = 0;
    /// Tells "at time 0" from "before the start", which matters to what has no length.
    bool _entered = false;
    bool _playing = false;
    bool _backward = false;
    bool _scheduled = false;
    bool _killed = false;
};

/// Kills and drops the animation, if there is one.
template <class T> void kill(Ref<T>& animation)
{
    if (animation)
        animation->kill();
    animation.reset();
}

} // namespace mq::tween

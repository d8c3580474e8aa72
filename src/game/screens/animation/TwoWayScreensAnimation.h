#pragma once

#include "game/view/transitions/ScreensAnimation.h"

namespace mq::game {

/// A transition between a pair of screens, registered for both ways. Leaving the first screen plays both timelines
/// forward; leaving the second plays them backward from their ends, so that the way back is the exact mirror of the
/// way there. The first screen's timeline also moves the game view's shared panels.
///
/// A subclass builds its motions into timelineOfFirst() and timelineOfSecond() in build(), from the places where the
/// pieces are laid out, and may add closing steps in finish().
class TwoWayScreensAnimation : public ScreensAnimation {
public:
    void start(const Ref<BaseScreen>& from, const Ref<BaseScreen>& to, const Handler<>& onDone) final;

protected:
    TwoWayScreensAnimation(ScreenKind first, double stepSeconds) : _first(first), _stepSeconds(stepSeconds) {}

    /// Both timelines are new and empty.
    virtual void build() = 0;
    /// After the first screen's pieces are back at their start and the second's at their end.
    virtual void finish() {}

    /// True on the way from the second screen to the first.
    bool isReverse() const { return _reverse; }
    const Ref<BaseScreen>& firstScreen() const { return _reverse ? screenTo() : screenFrom(); }
    const Ref<BaseScreen>& secondScreen() const { return _reverse ? screenFrom() : screenTo(); }
    tween::Timeline& timelineOfFirst() { return *_timelineFirst; }
    tween::Timeline& timelineOfSecond() { return *_timelineSecond; }
    /// The time of that many steps, in seconds, at the game's transition speed.
    double steps(double count) const { return count * _stepSeconds * speedFactor(); }

private:
    void onFirstDone();
    void onSecondDone();
    void tryFinish();

    const ScreenKind _first;
    const double _stepSeconds;
    Ref<tween::Timeline> _timelineFirst;
    Ref<tween::Timeline> _timelineSecond;
    bool _firstCompleted = false;
    bool _secondCompleted = false;
    bool _reverse = false;
};

} // namespace mq::game

/*
 * Runs two timelines side by side and ends the transition once both have reported their end.
 * start() settles the direction, replaces the timelines, lets the subclass fill them and sets them
 * going; the two end handlers meet in tryFinish(). Whichever way it ran, the first screen is left
 * at its start and the second at its end.
 */
#include "game/screens/animation/TwoWayScreensAnimation.h"

#include "platform/tween/Timeline.h"

namespace mq::game {

void TwoWayScreensAnimation::start(const Ref<BaseScreen>& from, const Ref<BaseScreen>& to, const Handler<>& onDone)
{
    ScreensAnimation::start(from, to, onDone);
    // Must be known before build(), since firstScreen() and secondScreen() choose by it. A missing
    // `from` counts as the way back.
    _reverse = !from || from->kind() != _first;
    _firstCompleted = _secondCompleted = false;

    // The last run's motions would fight the new ones over the same pieces.
    for (const auto& old : {_timelineFirst, _timelineSecond}) {
        if (old) {
            old->pause();
            old->clear();
        }
    }
    _timelineFirst = create<tween::Timeline>(tween::Ease::Linear);
    _timelineSecond = create<tween::Timeline>(tween::Ease::Linear);
    build();

    if (_reverse) {
        _timelineFirst->onReverseComplete = {this, &TwoWayScreensAnimation::onFirstDone};
        _timelineSecond->onReverseComplete = {this, &TwoWayScreensAnimation::onSecondDone};
        sameReverseHack(*_timelineFirst, *_timelineSecond);
    } else {
        _timelineFirst->onComplete = {this, &TwoWayScreensAnimation::onFirstDone};
        _timelineSecond->onComplete = {this, &TwoWayScreensAnimation::onSecondDone};
        _timelineFirst->play();
        _timelineSecond->play();
    }
}

void TwoWayScreensAnimation::onFirstDone()
{
    _firstCompleted = true;
    tryFinish();
}

void TwoWayScreensAnimation::onSecondDone()
{
    _secondCompleted = true;
    tryFinish();
}

void TwoWayScreensAnimation::tryFinish()
{
    if (!_firstCompleted || !_secondCompleted)
        return;
    // A forward run leaves the first screen's pieces moved away, so they are put back for its next
    // showing.
    _timelineFirst->pause();
    _timelineFirst->seek(0);
    _timelineSecond->pause();
    _timelineSecond->seekToEnd();
    finish();
    complete();
}

} // namespace mq::game

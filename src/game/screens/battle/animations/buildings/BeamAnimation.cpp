/*
 * Draws a beam as a row of pooled clips whose number and scale are fitted to the distance on each
 * update. Loading must come first, since update divides by the clip length measured there and
 * takes its segments from the pool.
 */
#include "game/screens/battle/animations/buildings/BeamAnimation.h"

#include "game/screens/battle/animations/Clips.h"

namespace mq::game {

void BeamAnimation::load(Ref<StarMCPool> pool, bool isConstant)
{
    _pool = std::move(pool);
    _isConstant = isConstant;

    const Ref<display::StarMC> sample = _pool->pop();
    sample->gotoAndPlay(EFFECT_LABEL);
    // A pooled clip may still carry the scale and rotation of its last use, which would falsify
    // the measured width.
    sample->display()->setScale(1);
    sample->display()->setRotation(0);
    _mcLength = sample->display()->width();
    _mcDuration = sample->period();
    _pool->push(sample);
    reset();
}

void BeamAnimation::reset(int startOffset)
{
    _playTime = 0;
    setVisible(true);
    for (const Ref<display::StarMC>& segment : _anims) {
        segment->gotoAndPlay(EFFECT_LABEL);
        advance(*segment, startOffset);
    }
}

void BeamAnimation::update(int elapsed, Point from, Point to)
{
    if (!_isConstant && _playTime + elapsed >= _mcDuration * 1000) {
        _playTime += elapsed;
        setVisible(false);
        return;
    }

    // A remainder of three tenths of a segment earns one more.
    constexpr double ROUNDING = 0.7;
    const Point way = to - from;
    // With a clip length of 100, a way of 240 gives 3 segments at scale 0.8, and one of 220 gives
    // 2 at 1.1. The minimum of one keeps the division below valid.
    const int count = std::max(trunc32(way.length() / _mcLength + ROUNDING), 1);
    setSegmentCount(count);
    // Counted after the segments are set: a new one catches up with the old time, then advances by
    // elapsed in the loop like the rest.
    _playTime += elapsed;

    const Point step = way * (1.0 / count);
    for (int i = 0; i < count; ++i) {
        display::StarMC& segment = *_anims[static_cast<std::size_t>(i)];
        segment.display()->setPosition(from + step * i);
        segment.display()->setRotation(angleOf(way));
        segment.display()->setScale(step.length() / _mcLength);
        advance(segment, elapsed);
    }
}

void BeamAnimation::setSegmentCount(int count)
{
    while (std::ssize(_anims) < count) {
        display::StarMC& segment = *_anims.emplace_back(_pool->pop());
        segment.gotoAndPlay(EFFECT_LABEL);
        advance(segment, _playTime);
        addChild(segment.display());
    }
    for (; std::ssize(_anims) > count; _anims.pop_back()) {
        removeChild(_anims.back()->display());
        _pool->push(_anims.back());
    }
}

} // namespace mq::game

#include "frameworks/gpu/TBSimpleArmature.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "util/log/ILogger.h"

#include <algorithm>
#include <cmath>

namespace mq::display {

void TBSimpleArmature::load(Ref<const SimpleArmatureData> data)
{
    _armatureData = std::move(data);
    setName(_armatureData->name());
    _img = addChild(create<gpu::Image>());
}

void TBSimpleArmature::dispose()
{
    _currrentAnimation.reset();
    onAnimationComplete.removeAllHandlers();
    onAnimationRoundComplete.removeAllHandlers();
    Sprite::dispose();
}

Ref<const SimpleArmatureStruct> TBSimpleArmature::findAnimation(std::string_view label) const
{
    const auto found = std::ranges::find(animations(), label, &SimpleArmatureStruct::name);
    return {_armatureData, found == animations().end() ? nullptr : &*found};
}

void TBSimpleArmature::gotoAndPlay(std::string_view label, int playTimes)
{
    _currentLabelName = label;
    _currrentAnimation = findAnimation(label);
    _playTimes = playTimes;
    _playedTimes = 0;
    _callbackSended = false;
    _animationTime = 0;
}

void TBSimpleArmature::advanceTime(double milliseconds)
{
    if (!_currrentAnimation)
        throw Error("armature '" + name() + "' is not playing an animation '" + _currentLabelName + "'");
    if (_currrentAnimation->allDuration == 0)
        return;

    const Ref<TBSimpleArmature> self(this);
    _animationTime += milliseconds;
    countRounds();
    // The round's handler may have disposed this, or started another label.
    if (!_currrentAnimation || _currrentAnimation->allDuration == 0)
        return;

    if (_playTimes <= 0 || _playedTimes < _playTimes)
        showCurrentFrame();
    else if (!std::exchange(_callbackSended, true))
        onAnimationComplete.send();
}

void TBSimpleArmature::countRounds()
{
    const int rounds = trunc32(_animationTime / _currrentAnimation->allDuration);
    if (std::exchange(_playedTimes, rounds) != rounds)
        onAnimationRoundComplete.send();
}

void TBSimpleArmature::showCurrentFrame()
{
    const double length = _currrentAnimation->allDuration;
    const SimpleArmatureFrameStuct* frame = frameAt(_animationTime - std::floor(_animationTime / length) * length);
    if (!frame)
        return logger().log("getCurrentFrame error");

    // A frame that repeats the picture does not move it either; the art is made for that.
    if (frame->imgTexture == _img->texture())
        return;
    _img->setTexture(frame->imgTexture);
    _img->setPosition(frame->x, frame->y);
    _img->readjustSize();
}

/// The first frame whose span holds the time, or null. Where no two spans meet, a frame that holds it is the only one,
/// and the frame shown last or the one after it nearly always does: a unit's animation has dozens of frames, and it is
/// searched for every unit in every frame.
const SimpleArmatureFrameStuct* TBSimpleArmature::frameAt(double time)
{
    const auto& frames = _currrentAnimation->armatureFrameStructs;
    const auto holds = [time](const SimpleArmatureFrameStuct& frame) {
        return frame.stratTime <= time && time < frame.endTime;
    };
    if (_currrentAnimation->hasDisjointSpans) {
        for (const std::size_t guess : {_lastFrame, _lastFrame + 1})
            if (guess < frames.size() && holds(frames[guess]))
                return &frames[_lastFrame = guess];
    }
    const auto found = std::ranges::find_if(frames, holds);
    if (found == frames.end())
        return nullptr;
    _lastFrame = static_cast<std::size_t>(found - frames.begin());
    return &*found;
}

void TBSimpleArmature::setColorTransform(const std::optional<gpu::ColorTransform>& colorTransform)
{
    if (!colorTransform)
        return _img->setStyle(nullptr);
    // A hit recolours a unit anew in each frame while its flash fades, and a crowd is hit again and again, so the style
    // that nobody but this armature and its image holds is changed in place rather than made again.
    if (_tint && _tint.useCount() == (_img->style() == _tint ? 2 : 1))
        _tint->setTransform(*colorTransform);
    else
        _tint = create<gpu::ColorOffsetStyle>(*colorTransform);
    _img->setStyle(_tint);
}

} // namespace mq::display

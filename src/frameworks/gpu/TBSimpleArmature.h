#pragma once

#include "frameworks/gpu/SimpleArmatureData.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"

namespace mq::display {

/// Plays frame-by-frame animations with a single image. Its owner advances it, in milliseconds.
class TBSimpleArmature : public gpu::Sprite {
public:
    /// Once, when the requested number of rounds has been played.
    Signal onAnimationComplete;
    /// When the count of completed rounds changes: once an advance, however many rounds that spans.
    SignalMax<> onAnimationRoundComplete;

    void load(Ref<const SimpleArmatureData> data);
    void dispose() override;

    const std::vector<SimpleArmatureStruct>& animations() const { return _armatureData->armatureStructList(); }
    /// Empty for an unknown label.
    Ref<const SimpleArmatureStruct> findAnimation(std::string_view label) const;
    const Ref<const SimpleArmatureStruct>& currrentAnimation() const { return _currrentAnimation; }
    const Ref<gpu::Image>& img() const { return _img; }

    /// The image changes only at the next advance. `playTimes` of 0 or less repeats without end.
    void gotoAndPlay(std::string_view label, int playTimes = 0);
    /// Throws unless an existing label has been started. On completion the image keeps the frame it showed last.
    void advanceTime(double milliseconds);

    /// Recolours the image; none removes the change.
    void setColorTransform(const std::optional<gpu::ColorTransform>& colorTransform);

private:
    void countRounds();
    void showCurrentFrame();
    const SimpleArmatureFrameStuct* frameAt(double time);

    Ref<const SimpleArmatureData> _armatureData;
    Ref<gpu::Image> _img;
    /// The image's style while it is recoloured.
    Ref<gpu::ColorOffsetStyle> _tint;
    Ref<const SimpleArmatureStruct> _currrentAnimation;
    std::string _currentLabelName;
    int _playTimes = 0;
    int _playedTimes = 0;
    bool _callbackSended = false;
    double _animationTime = 0;
    /// The index of the frame shown last, where the next search begins. Only a guess: it may be out of range.
    std::size_t _lastFrame = 0;
};

} // namespace mq::display

#pragma once

#include "frameworks/gpu/TBSimpleArmature.h"
#include "frameworks/skeletal/StarMC.h"

namespace mq::display {

/// A StarMC over the light frame player. It supports only the operations listed here.
class SimpleStarMC : public StarMC {
public:
    explicit SimpleStarMC(Ref<TBArmature> armature = nullptr, bool autoPlay = true);

    /// With auto-play, starts its first animation without end.
    void setArmature(Ref<TBSimpleArmature> armature);

    Ref<gpu::DisplayObject> display() const override { return _armature; }
    void dispose() override;
    void advanceTime(double seconds) override { _armature->advanceTime(seconds * 1000); }
    bool hasAnimation(std::string_view name) const override { return _armature->findAnimation(name) != nullptr; }
    /// Uses only the play times, without which it repeats without end, and returns no state.
    Ref<skeletal::AnimationState> gotoAndPlay(std::string_view name,
                                              const skeletal::PlayOptions& options = {}) override;
    std::string lastAnimationName() const override { return _armature->currrentAnimation()->name; }
    double period() const override { return _armature->currrentAnimation()->allDuration / 1000.0; }
    /// Does nothing before setArmature.
    void setColorTransform(const std::optional<gpu::ColorTransform>& colorTransform) override;

private:
    Ref<TBSimpleArmature> _armature;
    bool _autoPlay;
};

} // namespace mq::display

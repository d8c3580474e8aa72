#pragma once

#include "frameworks/skeletal/IDisplayable.h"
#include "frameworks/skeletal/TBArmature.h"

namespace mq::display {

/// An armature as a clip that plays, stops and goes to labels. Its owner advances it; times are in seconds.
class StarMC : public Object, public IDisplayable {
public:
    /// Without an armature, which only a subclass has use for, every operation throws.
    explicit StarMC(Ref<TBArmature> armature, bool autoPlay = true);

    /// Empty once disposed.
    Ref<gpu::DisplayObject> display() const override;
    void dispose() override;

    virtual void play();
    virtual void stop();
    virtual void advanceTime(double seconds);
    virtual bool hasAnimation(std::string_view name) const;
    virtual Ref<skeletal::AnimationState> gotoAndPlay(std::string_view name, const skeletal::PlayOptions& options = {});
    virtual Ref<skeletal::AnimationState> gotoAndStop(std::string_view name, double time = 0,
                                                      double normalizedTime = -1);
    virtual std::string lastAnimationName() const;

    /// A new clip over the nested armature, made without auto-play; empty when the slot shows none.
    virtual Ref<StarMC> getChildMC(std::string_view path);
    virtual void changeSubDisplay(std::string_view path, const Ref<gpu::DisplayObject>& display);
    virtual Ref<gpu::DisplayObject> getSubDisplay(std::string_view path);

    /// The length of the animation started last.
    virtual double period() const;
    virtual void setColorTransform(const std::optional<gpu::ColorTransform>& colorTransform);

private:
    Ref<TBArmature> _armature;
};

} // namespace mq::display

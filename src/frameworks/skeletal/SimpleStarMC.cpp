/*
 * Drives a TBSimpleArmature through the StarMC interface, holding it in a field of its own that
 * these overrides use instead of the base's private armature.
 */
#include "frameworks/skeletal/SimpleStarMC.h"

namespace mq::display {

// The base gets false because its play() would dereference the armature, which is null by default;
// auto-play waits for setArmature().
SimpleStarMC::SimpleStarMC(Ref<TBArmature> armature, bool autoPlay)
    : StarMC(std::move(armature), false), _autoPlay(autoPlay)
{
}

void SimpleStarMC::setArmature(Ref<TBSimpleArmature> armature)
{
    _armature = std::move(armature);
    if (_autoPlay && !_armature->animations().empty())
        gotoAndPlay(_armature->animations().front().name);
}

void SimpleStarMC::dispose()
{
    if (_armature)
        std::exchange(_armature, nullptr)->dispose();
}

Ref<skeletal::AnimationState> SimpleStarMC::gotoAndPlay(std::string_view name, const skeletal::PlayOptions& options)
{
    _armature->gotoAndPlay(name, options.playTimes.value_or(0));
    _armature->advanceTime(0);
    return nullptr;
}

void SimpleStarMC::setColorTransform(const std::optional<gpu::ColorTransform>& colorTransform)
{
    if (_armature)
        _armature->setColorTransform(colorTransform);
}

} // namespace mq::display

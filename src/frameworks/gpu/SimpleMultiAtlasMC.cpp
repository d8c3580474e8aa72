/*
 * Plays the labels of one frame-by-frame armature by passing calls on to it. add() builds the
 * armature and shows its image as a child here, setupPlayback() starts a label, and advanceTime()
 * drives it. The armature's round signal leads to reportLoop() in the base class. An armature must
 * have been added before a label is played, measured or looked up.
 */
#include "frameworks/gpu/SimpleMultiAtlasMC.h"

#include "frameworks/gpu/TBSimpleArmature.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"

namespace mq::display {

void SimpleMultiAtlasMC::add(ExternalAssetLibrary& library, const std::string& armatureName)
{
    // Loading comes before clear(), so a failure here leaves the present armature in place.
    const auto data = create<SimpleArmatureData>();
    data->load(library.getSkeletonData(), armatureName, library);

    clear();
    _armature = create<TBSimpleArmature>();
    _armature->load(data);
    _armature->onAnimationRoundComplete.addHandler({this, &SimpleMultiAtlasMC::reportLoop});
    addChild(_armature->img());
}

void SimpleMultiAtlasMC::setupPlayback(std::string_view label, double startTime, const Handler<>& onLoopComplete)
{
    _armature->gotoAndPlay(label);
    // The callback and the elapsed time are set before the advance, because that may already
    // complete a round: with a length of 500, a start time of 1200 signals within this call.
    _onAnimationLoopComplete = onLoopComplete;
    _elapsedTime = startTime;
    _armature->advanceTime(startTime);
}

void SimpleMultiAtlasMC::advanceTime(double milliseconds)
{
    // A loop handler may drop the last outside reference; this one keeps the object alive for the
    // addition below.
    const Ref<SimpleMultiAtlasMC> self(this);
    _armature->advanceTime(milliseconds);
    _elapsedTime += milliseconds;
}

void SimpleMultiAtlasMC::noteReads(ReadAhead& reads) const
{
    reads.note(this, sizeof(SimpleMultiAtlasMC));
    if (!_armature)
        return;
    reads.note(_armature.get(), sizeof(TBSimpleArmature));
    reads.note(_armature->img().get(), sizeof(gpu::Image));
}

void SimpleMultiAtlasMC::clear()
{
    if (!_armature)
        return;
    // add() made the image a child of this sprite, so it is taken out here, while the armature can
    // still name it.
    removeChild(_armature->img(), true);
    std::exchange(_armature, nullptr)->dispose();
}

void SimpleMultiAtlasMC::setColorTransform(const std::optional<gpu::ColorTransform>& colorTransform)
{
    if (_armature)
        _armature->setColorTransform(colorTransform);
}

double SimpleMultiAtlasMC::period() const
{
    // Needs a label that is playing; a length of 1500 milliseconds gives 1.5.
    return _armature->currrentAnimation()->allDuration / 1000.0;
}

double SimpleMultiAtlasMC::getAnimDuration(std::string_view label) const
{
    const Ref<const SimpleArmatureStruct> animation = _armature->findAnimation(label);
    return animation ? animation->allDuration : 0;
}

bool SimpleMultiAtlasMC::hasLabel(std::string_view label) const
{
    return _armature->findAnimation(label) != nullptr;
}

gpu::RenderLayer* SimpleMultiAtlasMC::renderLayer() const
{
    return _armature->img()->renderLayer();
}

void SimpleMultiAtlasMC::setRenderLayer(const Ref<gpu::RenderLayer>& layer)
{
    _armature->img()->setRenderLayer(layer);
}

} // namespace mq::display

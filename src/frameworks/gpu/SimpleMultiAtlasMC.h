#pragma once

#include "frameworks/gpu/MultiAtlasMC.h"

namespace mq::display {

class TBSimpleArmature;

/// A MultiAtlasMC over one light frame-by-frame armature. An advance that spans several loops calls back once.
class SimpleMultiAtlasMC : public MultiAtlasMC {
public:
    /// Replaces the armature added before; factoryCount() stays 0.
    void add(ExternalAssetLibrary& library, const std::string& armatureName) override;
    void setupPlayback(std::string_view label, double startTime = 0, const Handler<>& onLoopComplete = {}) override;
    void advanceTime(double milliseconds) override;
    void noteReads(ReadAhead& reads) const override;
    void clear() override;

    /// Applies to the present armature only, and is not kept for a later one.
    void setColorTransform(const std::optional<gpu::ColorTransform>& colorTransform) override;

    double period() const override;
    double getAnimDuration(std::string_view label) const override;
    bool hasLabel(std::string_view label) const override;
    /// 0 for an unknown label.
    double getStateTotalTime(std::string_view label) const override { return getAnimDuration(label) / 1000; }

    gpu::RenderLayer* renderLayer() const override;
    void setRenderLayer(const Ref<gpu::RenderLayer>& layer) override;

private:
    Ref<TBSimpleArmature> _armature;
};

} // namespace mq::display

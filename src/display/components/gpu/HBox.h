#pragma once

#include "display/components/BaseHBox.h"
#include "platform/gpu/Sprite.h"

namespace mq::display {

/// A row of components on the GPU list.
class HBox : public BaseHBox, public IRenderLayerComponentContainer {
public:
    explicit HBox(int spacing = 0, Align vAlign = Align::NONE);

    Ref<gpu::Sprite> display() const { return baseDisplay().as<gpu::Sprite>(); }
    void setRenderLayerToChildren(const Ref<gpu::RenderLayer>& layer) override;
};

} // namespace mq::display

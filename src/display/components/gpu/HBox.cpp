/*
 * Builds the row on the GPU list's support and hands a render layer down through its children.
 */
#include "display/components/gpu/HBox.h"

#include "display/components/displaySupport/GpuDisplaySupport.h"

namespace mq::display {

HBox::HBox(int spacing, Align vAlign) : BaseHBox(GpuDisplaySupport::instance(), spacing, vAlign) {}

void HBox::setRenderLayerToChildren(const Ref<gpu::RenderLayer>& layer)
{
    for (const Ref<BaseComponent>& child : _childComponents) {
        // A child that is itself drawable takes the layer directly; otherwise a container passes
        // it on, and a child that is neither is skipped.
        if (const auto drawable = child.as<IRenderLayerComponent>())
            drawable->setRenderLayer(layer);
        else if (const auto container = child.as<IRenderLayerComponentContainer>())
            container->setRenderLayerToChildren(layer);
    }
}

} // namespace mq::display

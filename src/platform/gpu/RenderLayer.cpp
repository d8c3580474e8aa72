/*
 * Has the painter draw the objects deferred to this layer when the walk reaches it.
 */
#include "platform/gpu/RenderLayer.h"

#include "platform/gpu/Painter.h"

namespace mq::gpu {

RenderLayer::RenderLayer(std::string name)
{
    setName(std::move(name));
}

void RenderLayer::render(Painter& painter)
{
    painter.drawLayer(*this);
}

} // namespace mq::gpu

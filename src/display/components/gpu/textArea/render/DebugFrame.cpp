/*
 * Shows a box as four thin quads, which are thrown away and made again on each resize.
 */
#include "display/components/gpu/textArea/render/DebugFrame.h"

#include "platform/gpu/Quad.h"

namespace mq::display {

void DebugFrame::toggle(Ref<DebugFrame>& frame, bool show, gpu::DisplayObjectContainer& parent, std::uint32_t color)
{
    // The caller's reference is itself the on and off state.
    if (show && !frame)
        frame = parent.addChild(create<DebugFrame>(color));
    else if (!show && frame)
        std::exchange(frame, nullptr)->removeFromParent(true);
}

void DebugFrame::resize(double width, double height)
{
    // The edges lie inside the box: at a width of 100 the right one covers 99 to 100.
    const Rectangle edges[] = {
        {0, 0, width, 1}, {width - 1, 0, 1, height}, {0, height - 1, width, 1}, {0, 0, 1, height}};
    removeChildren(true);
    for (const Rectangle& edge : edges)
        addChild(create<gpu::Quad>(edge.width, edge.height, _color))->setPosition(edge.topLeft());
}

} // namespace mq::display

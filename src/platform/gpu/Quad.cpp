/*
 * Passes its single rectangle to the painter; without a texture, readjustSize() keeps the size.
 */
#include "platform/gpu/Quad.h"

#include "platform/gpu/Painter.h"

namespace mq::gpu {

void Quad::readjustSize()
{
    if (texture())
        readjustSize(texture()->width(), texture()->height());
}

void Quad::render(Painter& painter)
{
    painter.drawQuads(*this, {&_quad, 1});
}

} // namespace mq::gpu

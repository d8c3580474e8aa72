#include "platform/gpu/Mesh.h"

#include "platform/gpu/Painter.h"

namespace mq::gpu {

void MeshBatch::clear()
{
    _quads.clear();
    setTexture(nullptr);
}

Rectangle MeshBatch::measure(const Matrix& matrix) const
{
    Rectangle box;
    for (const MeshQuad& quad : _quads)
        box = box.united(quad.place);
    return matrix.transformBounds(box);
}

void MeshBatch::render(Painter& painter)
{
    painter.drawQuads(*this, _quads);
}

} // namespace mq::gpu

/*
 * Reports a waiting texture as shown once its mesh is on the stage, at once or through a one-time
 * listener, and lets a batch measure and draw its quads together.
 */
#include "platform/gpu/Mesh.h"

#include "platform/gpu/Painter.h"

namespace mq::gpu {

void Mesh::setTexture(Ref<Texture> texture)
{
    _texture = std::move(texture);
    if (!_texture || !_texture->root()->waitsToBeShown())
        return;
    if (stage())
        showTexture();
    else
        addEventListener(ADDED_TO_STAGE, {this, &Mesh::showTexture});
}

void Mesh::showTexture()
{
    // The texture may have been replaced or cleared while the mesh waited, so the one held now is
    // reported.
    removeEventListener(ADDED_TO_STAGE, {this, &Mesh::showTexture});
    if (_texture)
        _texture->root()->noteShown();
}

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

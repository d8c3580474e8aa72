/*
 * Draws into the texture, or reads it back, in a pass of a new Painter that makes it the target
 * for that time.
 */
#include "platform/gpu/RenderTexture.h"

#include "platform/gpu/Painter.h"
#include "platform/gpu/Renderer.h"

namespace mq::gpu {

void RenderTexture::draw(DisplayObject& object, const std::optional<Matrix>& matrix, double alpha)
{
    paint(unowned([&](Painter& painter) {
        // Layers outside the object are not reached in this pass, so whatever waited for them
        // would be lost.
        painter.limitLayersTo(object);
        painter.drawObject(object, matrix.value_or(object.transformationMatrix()), alpha);
    }));
}

void RenderTexture::paint(const Handler<Painter&>& drawing)
{
    Painter().paintTexture(*this, drawing);
    invalidateMipmaps();
}

BitmapData RenderTexture::readPixels()
{
    BitmapData pixels;
    Painter().paintTexture(*this, unowned([&] { pixels = Renderer::instance().readPixels(); }));
    return pixels;
}

} // namespace mq::gpu

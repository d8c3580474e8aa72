#pragma once

#include "platform/gpu/Texture.h"

namespace mq::gpu {

class DisplayObject;
class Painter;

/// A texture that display objects are drawn into. It starts transparent and keeps what was drawn.
class RenderTexture : public RootTexture {
public:
    RenderTexture(int width, int height) : RootTexture(width, height, 1) {}

    /// Draws the object where it stands in its parent, or under `matrix` in place of its own transform. Objects
    /// whose render layer is not part of the drawing are drawn in place.
    void draw(DisplayObject& object, const std::optional<Matrix>& matrix = {}, double alpha = 1);
    /// Runs `drawing` with a painter that is aimed at this texture.
    void paint(const Handler<Painter&>& drawing);

    BitmapData readPixels();
};

} // namespace mq::gpu

#pragma once

#include "platform/gpu/DisplayObject.h"

namespace mq::gpu {

/// Draws, at its own place in the tree, the objects that name it as their render layer, so that things of one
/// texture scattered over a screen make one batch.
///
/// Each keeps the transform, alpha, blend mode, mask and filter of its own place; the layer adds its mask and its
/// filter. A hidden layer draws nothing. Objects that come after the layer in the tree are drawn in place.
class RenderLayer : public DisplayObject {
public:
    explicit RenderLayer(std::string name = {});

    Rectangle measure(const Matrix& matrix) const override { return {matrix.tx, matrix.ty, 0, 0}; }
    void render(Painter& painter) override;
};

} // namespace mq::gpu

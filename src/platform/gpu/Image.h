#pragma once

#include "platform/gpu/Quad.h"

namespace mq::gpu {

/// Shows a texture; without one it draws nothing.
class Image : public Quad {
public:
    explicit Image(Ref<Texture> texture = nullptr);

    /// The first texture gives the image its size; later ones are stretched to it until readjustSize().
    void setTexture(Ref<Texture> texture) override;

    /// With a grid, scaling stretches only the grid's column and row, and the corners keep their size for as long
    /// as they fit. The grid is in the texture's points; what exceeds the texture is cut off.
    const std::optional<Rectangle>& scale9Grid() const { return _scale9Grid; }
    void setScale9Grid(const std::optional<Rectangle>& grid) { _scale9Grid = grid; }

    void render(Painter& painter) override;

private:
    void renderSlices(Painter& painter, const Rectangle& grid);

    std::optional<Rectangle> _scale9Grid;
};

} // namespace mq::gpu

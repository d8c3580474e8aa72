#pragma once

#include "platform/gpu/Mesh.h"

namespace mq::gpu {

/// A rectangle of one colour, which tints the texture when there is one.
class Quad : public Mesh {
public:
    Quad(double width, double height, std::uint32_t color = 0xFFFFFF)
        : _quad{{0, 0, width, height}, WHOLE_TEXTURE, color}
    {
    }

    std::uint32_t color() const { return _quad.color; }
    void setColor(std::uint32_t rgb) { _quad.color = rgb; }

    /// The part of the texture that is stretched over the quad: {0, 0, 0.3, 1} shows its left 30%.
    const Rectangle& texCoords() const { return _quad.texCoords; }
    void setTexCoords(const Rectangle& part) { _quad.texCoords = part; }

    /// Sets the size before scaling: to the texture's, when there is one, or to the one given.
    void readjustSize();
    void readjustSize(double width, double height) { _quad.place = {0, 0, width, height}; }

    Rectangle measure(const Matrix& matrix) const override { return matrix.transformBounds(_quad.place); }
    void render(Painter& painter) override;

protected:
    const MeshQuad& quad() const { return _quad; }

private:
    MeshQuad _quad;
};

} // namespace mq::gpu

#pragma once

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/MeshStyle.h"
#include "platform/gpu/Texture.h"

namespace mq::gpu {

/// The whole of a texture, in texture coordinates.
inline constexpr Rectangle WHOLE_TEXTURE{0, 0, 1, 1};

/// The unit of drawing: a part of a texture stretched over a rectangle and multiplied by a colour.
struct MeshQuad {
    Rectangle place;
    Rectangle texCoords = WHOLE_TEXTURE;
    std::uint32_t color = 0xFFFFFF;
};

/// A display object that draws quads of one texture, or of plain colour when it has none.
class Mesh : public DisplayObject {
public:
    const Ref<Texture>& texture() const { return _texture; }
    virtual void setTexture(Ref<Texture> texture);

    const Ref<MeshStyle>& style() const { return _style; }
    void setStyle(Ref<MeshStyle> style) { _style = std::move(style); }

    /// Moves the mesh's origin to the nearest whole pixel, which keeps text sharp.
    bool pixelSnapping() const { return _pixelSnapping; }
    void setPixelSnapping(bool snapping) { _pixelSnapping = snapping; }

private:
    /// Tells a texture that waits to be shown once this mesh is on the stage with it.
    void showTexture();

    Ref<Texture> _texture;
    Ref<MeshStyle> _style;
    bool _pixelSnapping = false;
};

/// Any number of quads as one display object: the glyphs of a text, for one.
class MeshBatch : public Mesh {
public:
    const std::vector<MeshQuad>& quads() const { return _quads; }
    void addQuad(const MeshQuad& quad) { _quads.push_back(quad); }
    /// Drops the quads and the texture.
    void clear();

    Rectangle measure(const Matrix& matrix) const override;
    void render(Painter& painter) override;

private:
    std::vector<MeshQuad> _quads;
};

} // namespace mq::gpu

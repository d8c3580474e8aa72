#pragma once

#include "platform/gpu/MeshStyle.h"

#include <array>
#include <compare>
#include <span>
#include <utility>

namespace mq::gpu {

/// Each combination is a program of its own, so that a software renderer pays only for what a batch uses.
struct ShaderFeatures {
    /// How many textures one draw samples from: 0, 1, or a larger power of two up to ShaderProgram::TEXTURE_SLOTS.
    int textures = 0;
    bool mipmapped = false;
    bool colorMatrix = false;
    bool distanceField = false;
    bool intoTexture = false;
    /// Some of its quads show pictures that lie on shared pages, each with its place there (Renderer::Vertex).
    bool pages = false;

    auto operator<=>(const ShaderFeatures&) const = default;
};

/// A compiled GL program for the renderer's vertices. It lasts as long as the context.
class ShaderProgram {
public:
    /// How many textures and colour matrices one draw can choose from, quad by quad. A software renderer samples
    /// every texture of a draw for each of its pixels: in a crowded battle two textures a draw halved the draws but
    /// made whole frames a seventh slower, and four a half, so a draw keeps to one.
    static constexpr int TEXTURE_SLOTS = 1;
    static constexpr int COLOR_MATRICES = 16;

    /// Throws with the driver's message when it does not compile.
    explicit ShaderProgram(ShaderFeatures features);

    void use(int targetWidth, int targetHeight) const;
    /// At most COLOR_MATRICES; a vertex names its own by index.
    void setColorMatrices(std::span<const ColorMatrix> matrices) const;
    void setDistanceField(const DistanceField& field, Point textureSize) const;
    /// In pixels, of the texture in each slot: for a program with `pages`.
    void setTextureSizes(std::span<const std::pair<int, int>> sizes) const;

private:
    unsigned _name;
    int _pixelSize;
    int _colorRows;
    int _edges;
    int _outerColor;
    int _outerOffset;
    int _textureSizesLocation;
    /// As last set.
    mutable std::array<int, std::size_t{2} * TEXTURE_SLOTS> _textureSizes{};
    /// The target's size that the pixel size was last set for.
    mutable std::pair<int, int> _targetSize;
};

} // namespace mq::gpu

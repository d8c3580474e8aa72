#pragma once

#include "platform/gpu/MeshStyle.h"

#include <compare>

namespace mq::gpu {

/// Each combination is a program of its own, so that a software renderer pays only for what a batch uses.
struct ShaderFeatures {
    bool textured = false;
    bool mipmapped = false;
    bool colorMatrix = false;
    bool distanceField = false;
    bool intoTexture = false;

    auto operator<=>(const ShaderFeatures&) const = default;
};

/// A compiled GL program for the renderer's vertices. It lasts as long as the context.
class ShaderProgram {
public:
    /// Throws with the driver's message when it does not compile.
    explicit ShaderProgram(ShaderFeatures features);

    void use(int targetWidth, int targetHeight) const;
    void setColorMatrix(const ColorMatrix& matrix) const;
    void setDistanceField(const DistanceField& field, Point textureSize) const;

private:
    unsigned _name;
    int _pixelSize;
    int _colorRows;
    int _edges;
    int _outerColor;
    int _outerOffset;
};

} // namespace mq::gpu

#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"
#include "platform/gpu/ColorMatrix.h"

namespace mq::gpu {

/// The edges that a distance-field texture is drawn with. Its alpha is the distance: 1 deep inside, 0 far outside.
struct DistanceField {
    double threshold = 0.5;
    double softness = 0.125;
    /// A second shape behind the first; an alpha of 0 leaves it out.
    double outerThreshold = 0;
    double outerSoftness = 0;
    std::uint32_t outerColor = 0;
    double outerAlpha = 0;
    /// In the texture's points.
    Point outerOffset;

    bool operator==(const DistanceField&) const = default;
};

/// Changes how a mesh turns its texture into pixels. Meshes may share a style; a change shows in the next frame.
class MeshStyle : public Object {
public:
    /// Applied after the mesh's own colour.
    virtual ColorMatrix colorMatrix() const { return {}; }
    virtual const DistanceField* distanceField() const { return nullptr; }
};

class ColorMatrixStyle : public MeshStyle {
public:
    ColorMatrix matrix;

    explicit ColorMatrixStyle(const ColorMatrix& initial = {}) : matrix(initial) {}

    ColorMatrix colorMatrix() const override { return matrix; }
};

/// Multiplies each channel and adds an offset to it. Here an offset of 1 is a full channel.
class ColorOffsetStyle : public MeshStyle {
public:
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    ColorOffsetStyle() = default;
    /// Takes the multipliers and the offsets.
    explicit ColorOffsetStyle(const ColorTransform& transform);
    /// The same for a style that exists.
    void setTransform(const ColorTransform& transform);

    bool hasOffsetsOf(const ColorTransform& transform) const;
    ColorMatrix colorMatrix() const override;

private:
    ColorTransform _multipliers;
};

/// Draws a distance-field texture with sharp edges at any size, and with at most one of outline, glow and shadow.
class DistanceFieldStyle : public MeshStyle {
public:
    explicit DistanceFieldStyle(double threshold = 0.5, double softness = 0.125) : _field{threshold, softness} {}

    void setupOutline(double width, std::uint32_t color, double alpha);
    void setupGlow(double blur, std::uint32_t color, double alpha);
    void setupDropShadow(double blur, double offsetX, double offsetY, std::uint32_t color, double alpha);

    const DistanceField* distanceField() const override { return &_field; }

private:
    DistanceField _field;
};

} // namespace mq::gpu

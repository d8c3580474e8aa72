#pragma once

#include "frameworks/gpu/NativeSprite.h"

namespace mq::game {

struct RenderInfo;

/// A white disc or ring around its origin that shows a radius on the field.
class RadiusImage final : public display::NativeSprite {
public:
    /// In field units.
    double radius = 0;

    /// A second call draws on top of the first.
    void setRadius(double newRadius, const RenderInfo& renderInfo, double hole = 0);
    Ref<gpu::Texture> getTexture() const { return getCurrentTexture(); }
};

} // namespace mq::game

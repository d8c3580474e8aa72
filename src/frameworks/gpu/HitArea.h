#pragma once

#include "frameworks/gpu/ITexturesUser.h"
#include "platform/gpu/DisplayObject.h"

namespace mq::display {

/// An invisible rectangle that catches touches.
class HitArea : public gpu::DisplayObject, public ITexturesUser {
public:
    HitArea(double width, double height) : _size{width, height} {}

    /// The rectangle's own size; the scale plays no part.
    double width() const override { return _size.x; }
    double height() const override { return _size.y; }
    void setWidth(double width) override { _size.x = width; }
    void setHeight(double height) override { _size.y = height; }

    /// Hits even while invisible or untouchable: the input blocker relies on that.
    gpu::DisplayObject* hitTest(Point localPoint) override;
    Rectangle measure(const Matrix& matrix) const override;
    void render(gpu::Painter&) override {}

    void extractUsersAndTextures(std::vector<Ref<ITexturesUser>>&, ITextureRegistry&) override {}
    void updateTextures(ITextureRegistry&) override {}

protected:
    Point _size;
};

} // namespace mq::display

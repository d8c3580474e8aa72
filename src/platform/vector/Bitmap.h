#pragma once

#include "platform/gpu/BitmapData.h"
#include "platform/vector/DisplayObject.h"

namespace mq::vec {

/// Shows a picture. A click on it goes to its parent.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(Ref<const gpu::BitmapData> bitmapData = nullptr, bool smoothing = true)
        : _bitmapData(std::move(bitmapData)), _smoothing(smoothing)
    {
    }

    const Ref<const gpu::BitmapData>& bitmapData() const { return _bitmapData; }
    bool smoothing() const { return _smoothing; }

protected:
    Rectangle ownBounds() const override;
    void paintOwnContent(Canvas& canvas) const override;

private:
    Ref<const gpu::BitmapData> _bitmapData;
    bool _smoothing;
};

} // namespace mq::vec

#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>

using cairo_t = struct _cairo;

namespace mq::gpu {
class BitmapData;
}

namespace mq::vec {

/// Cairo drawing into a bitmap. Display objects paint in their own coordinates; "device" means the pixels of the
/// picture at the root of the drawing, of which the bitmap may be only a part.
class Canvas {
public:
    /// `origin` is where the bitmap's top left corner lies on the device.
    explicit Canvas(gpu::BitmapData& bitmap, Point origin = {});
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    cairo_t* cairo() const { return _cairo; }

    /// Restores the transform and the clip when it ends.
    class [[nodiscard]] SavedState {
    public:
        explicit SavedState(Canvas& canvas);
        SavedState(const SavedState&) = delete;
        SavedState& operator=(const SavedState&) = delete;
        ~SavedState();

    private:
        Canvas& _canvas;
    };

    Matrix toDevice() const;
    /// False, with nothing changed, for a transform under which nothing can show.
    bool setToDevice(const Matrix& matrix);
    void clipTo(const Rectangle& rectangle);
    /// The whole device pixels of `deviceArea` that can influence what lies inside the clip from `reach` away.
    Rectangle relevantPixels(const Rectangle& deviceArea, int reach = 0);

    void setColor(std::uint32_t color, double alpha = 1);
    void fill(const Rectangle& rectangle, std::uint32_t color, double alpha = 1);
    /// With its top left corner at (0, 0).
    void drawBitmap(const gpu::BitmapData& bitmap, bool smoothing, double alpha = 1);
    /// Pixel for pixel, whatever the current transform is.
    void drawLayer(const gpu::BitmapData& layer, Point deviceOrigin, double alpha = 1);

private:
    cairo_t* _cairo;
};

/// The smallest rectangle of whole pixels around the area.
Rectangle enclosingPixels(const Rectangle& area);
/// A transparent bitmap for an area of whole pixels.
gpu::BitmapData createLayer(const Rectangle& pixels);

} // namespace mq::vec

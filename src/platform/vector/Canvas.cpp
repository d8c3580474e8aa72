/*
 * Wraps a Cairo context that draws straight into a bitmap's pixels. Callers set a transform and
 * clip, usually within a SavedState, then fill or draw pictures and layers. For a layer,
 * relevantPixels() picks the device area, createLayer() makes the bitmap, and drawLayer() puts it
 * back at its device position.
 */
#include "platform/vector/Canvas.h"

#include "platform/core/Numbers.h"
#include "platform/gpu/BitmapData.h"

#include <cairo.h>

#include <cmath>

namespace mq::vec {

namespace {

/// Cairo takes writable pixels even for a surface that it only reads.
cairo_surface_t* createSurfaceOver(const gpu::BitmapData& bitmap)
{
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels()));
    // The surface borrows the pixels without copying them, so the bitmap must outlive every use of
    // the surface.
    return cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(),
                                               bitmap.stride());
}

} // namespace

Canvas::Canvas(gpu::BitmapData& bitmap, Point origin)
{
    cairo_surface_t* surface = createSurfaceOver(bitmap);
    // With an origin of (100, 50), device pixel (100, 50) lands on the bitmap's pixel (0, 0), and
    // transforms can stay in device coordinates.
    cairo_surface_set_device_offset(surface, -origin.x, -origin.y);
    _cairo = cairo_create(surface);
    // The context holds its own reference, so the surface lives until cairo_destroy().
    cairo_surface_destroy(surface);
}

Canvas::~Canvas()
{
    cairo_destroy(_cairo);
}

Canvas::SavedState::SavedState(Canvas& canvas) : _canvas(canvas)
{
    cairo_save(canvas._cairo);
}

Canvas::SavedState::~SavedState()
{
    cairo_restore(_canvas._cairo);
}

Matrix Canvas::toDevice() const
{
    cairo_matrix_t matrix;
    cairo_get_matrix(_cairo, &matrix);
    return {matrix.xx, matrix.yx, matrix.xy, matrix.yy, matrix.x0, matrix.y0};
}

// isnormal() turns away a determinant that is zero, subnormal, infinite or NaN; a scale of 0 on
// either axis gives zero.
bool Canvas::setToDevice(const Matrix& matrix)
{
    // Cairo would answer a transform without an inverse by refusing all further drawing.
    if (!std::isnormal(matrix.a * matrix.d - matrix.b * matrix.c) || !std::isfinite(matrix.tx + matrix.ty))
        return false;
    const cairo_matrix_t converted{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_set_matrix(_cairo, &converted);
    return true;
}

void Canvas::clipTo(const Rectangle& rectangle)
{
    // Taken in the current transform. Clips only ever shrink, so a wider one returns only when an
    // enclosing SavedState ends.
    cairo_rectangle(_cairo, rectangle.x, rectangle.y, rectangle.width, rectangle.height);
    cairo_clip(_cairo);
}

Rectangle Canvas::relevantPixels(const Rectangle& deviceArea, int reach)
{
    const SavedState saved(*this);
    // Cairo reports the clip in user coordinates; under the identity these are device coordinates.
    cairo_identity_matrix(_cairo);
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(_cairo, &left, &top, &right, &bottom);
    const Rectangle clip{left, top, right - left, bottom - top};
    // A clip from 10 to 20 with a reach of 3 keeps what lies between 7 and 23.
    return enclosingPixels(deviceArea.intersection(clip.inflated(reach, reach)));
}

void Canvas::setColor(std::uint32_t color, double alpha)
{
    cairo_set_source_rgba(_cairo, (color >> 16 & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0, (color & 0xFF) / 255.0,
                          alpha);
}

void Canvas::fill(const Rectangle& rectangle, std::uint32_t color, double alpha)
{
    setColor(color, alpha);
    cairo_rectangle(_cairo, rectangle.x, rectangle.y, rectangle.width, rectangle.height);
    cairo_fill(_cairo);
}

void Canvas::drawBitmap(const gpu::BitmapData& bitmap, bool smoothing, double alpha)
{
    // Restoring also drops the source pattern and with it the surface, so the context does not go
    // on pointing at the bitmap's pixels.
    const SavedState saved(*this);
    cairo_surface_t* surface = createSurfaceOver(bitmap);
    cairo_set_source_surface(_cairo, surface, 0, 0);
    cairo_surface_destroy(surface);
    cairo_pattern_set_filter(cairo_get_source(_cairo), smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // Without padding, the edge pixels of a scaled picture would fade out.
    cairo_pattern_set_extend(cairo_get_source(_cairo), CAIRO_EXTEND_PAD);
    // The padding goes on without end, so the clip is what confines the paint to the picture.
    clipTo(bitmap.rect());
    cairo_paint_with_alpha(_cairo, alpha);
}

void Canvas::drawLayer(const gpu::BitmapData& layer, Point deviceOrigin, double alpha)
{
    const SavedState saved(*this);
    setToDevice(Matrix::translation(deviceOrigin.x, deviceOrigin.y));
    drawBitmap(layer, false, alpha);
}

Rectangle enclosingPixels(const Rectangle& area)
{
    const double left = std::floor(area.x);
    const double top = std::floor(area.y);
    // Measured from the rounded left edge: 1.5 to 3.5 gives 1 to 4, a width of 3, where rounding
    // up the width alone would give 2.
    return {left, top, std::ceil(area.right()) - left, std::ceil(area.bottom()) - top};
}

gpu::BitmapData createLayer(const Rectangle& pixels)
{
    return {trunc32(pixels.width), trunc32(pixels.height)};
}

} // namespace mq::vec

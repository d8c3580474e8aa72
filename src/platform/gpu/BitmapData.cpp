#include "platform/gpu/BitmapData.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/ScopeExit.h"

#include <cairo.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace mq::gpu {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface surfaceOver(const BitmapData& bitmap)
{
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(),
                                                bitmap.stride()),
            cairo_surface_destroy};
}

Canvas canvasOver(BitmapData& bitmap)
{
    return {cairo_create(surfaceOver(bitmap).get()), cairo_destroy};
}

/// Multiplies red, green and blue by numerator / denominator.
std::uint32_t scaleChannels(std::uint32_t argb, std::uint32_t numerator, std::uint32_t denominator)
{
    std::uint32_t result = argb & 0xFF000000;
    for (const int shift : {0, 8, 16})
        result |= std::min(((argb >> shift & 0xFF) * numerator + denominator / 2) / denominator, 255u) << shift;
    return result;
}

std::uint32_t premultiplied(std::uint32_t argb)
{
    return scaleChannels(argb, argb >> 24, 255);
}

/// Most pixels of an atlas are opaque or empty, and are passed over quickly.
void premultiplyAll(std::span<std::uint32_t> pixels)
{
    for (std::uint32_t& pixel : pixels)
        if (pixel != 0 && pixel < 0xFF000000)
            pixel = premultiplied(pixel);
}

cairo_status_t appendPngBytes(void* closure, const unsigned char* bytes, unsigned int count)
{
    Bytes& png = *static_cast<Bytes*>(closure);
    png.insert(png.end(), bytes, bytes + count);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

BitmapData::BitmapData(int width, int height, std::uint32_t argb) : _width(width), _height(height)
{
    if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE)
        throw Error(fmt::format("A bitmap cannot be {}x{}", width, height));
    _pixels = PixelBuffer(static_cast<std::size_t>(width * height));
    if (argb != 0)
        fillRect(rect(), argb);
}

BitmapData BitmapData::fromPng(ByteView png, std::string_view name)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    const ScopeExit release([&image] { png_image_free(&image); });
    const auto require = [name](bool isReadable) {
        if (!isReadable)
            throw Error(fmt::format("'{}' is not a readable PNG picture", name));
    };

    // The size is checked first, so that a damaged one is refused before memory is taken for it.
    require(png_image_begin_read_from_memory(&image, png.data(), png.size()) && image.width <= MAX_SIDE &&
            image.height <= MAX_SIDE);
    BitmapData bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    bitmap._pixels.prepareToFill();
    image.format = PNG_FORMAT_BGRA;
    require(png_image_finish_read(&image, nullptr, bitmap.pixels(), 0, nullptr));
    premultiplyAll({bitmap.pixels(), std::size_t{image.width} * image.height});
    return bitmap;
}

Bytes BitmapData::toPng() const
{
    Bytes png;
    if (cairo_surface_write_to_png_stream(surfaceOver(*this).get(), appendPngBytes, &png) != CAIRO_STATUS_SUCCESS)
        throw Error(fmt::format("Cannot encode a {}x{} picture", _width, _height));
    return png;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        return 0;
    const std::uint32_t pixel = row(y)[x];
    return pixel >> 24 == 0 ? 0 : scaleChannels(pixel, 255, pixel >> 24);
}

Rectangle BitmapData::clipped(const Rectangle& area) const
{
    return rect().intersection(
        {std::trunc(area.x), std::trunc(area.y), std::trunc(area.width), std::trunc(area.height)});
}

void BitmapData::fillRect(const Rectangle& area, std::uint32_t argb)
{
    const Rectangle inside = clipped(area);
    const int top = trunc32(inside.y);
    const int left = trunc32(inside.x);
    const int count = trunc32(inside.width);
    if (count == 0)
        return;
    std::fill_n(row(top) + left, count, premultiplied(argb));
    for (int y = top + 1; y < inside.bottom(); ++y)
        std::copy_n(row(top) + left, count, row(y) + left);
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceArea, Point destination)
{
    if (&source == this)
        return copyPixels(BitmapData(source), sourceArea, destination);

    const double dx = std::trunc(destination.x) - std::trunc(sourceArea.x);
    const double dy = std::trunc(destination.y) - std::trunc(sourceArea.y);
    const Rectangle from = source.clipped(sourceArea);
    const Rectangle to = clipped({from.x + dx, from.y + dy, from.width, from.height});
    for (int y = trunc32(to.y); y < to.bottom(); ++y)
        std::copy_n(source.row(trunc32(y - dy)) + trunc32(to.x - dx), trunc32(to.width), row(y) + trunc32(to.x));
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, const std::optional<Rectangle>& clip)
{
    const Canvas canvas = canvasOver(*this);
    if (clip) {
        const Rectangle inside = clipped(*clip);
        cairo_rectangle(canvas.get(), inside.x, inside.y, inside.width, inside.height);
        cairo_clip(canvas.get());
    }
    const cairo_matrix_t transform{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_set_matrix(canvas.get(), &transform);
    cairo_set_source_surface(canvas.get(), surfaceOver(source).get(), 0, 0);
    // Without padding, the edges of a scaled picture would fade into the nothing around it.
    cairo_pattern_set_extend(cairo_get_source(canvas.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(canvas.get(), 0, 0, source.width(), source.height());
    cairo_fill(canvas.get());
}

} // namespace mq::gpu

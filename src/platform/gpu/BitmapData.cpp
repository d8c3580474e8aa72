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
#include <optional>
#include <vector>

namespace mq::gpu {

/// Makes the pixels that a PNG reader is about to fill.
class PngReader {
public:
    static BitmapData& prepare(std::optional<BitmapData>& bitmap, int width, int height)
    {
        bitmap.emplace(width, height);
        bitmap->_pixels.prepareToFill();
        return *bitmap;
    }
};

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

void refuseUnreadable(bool isReadable, std::string_view name)
{
    if (!isReadable)
        throw Error(fmt::format("'{}' is not a readable PNG picture", name));
}

struct PngSource {
    ByteView bytes;
    std::size_t offset = 0;
};

void readPngBytes(png_structp png, png_bytep out, png_size_t count)
{
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source.bytes.size() - source.offset)
        png_error(png, "the file ends early");
    std::memcpy(out, source.bytes.data() + source.offset, count);
    source.offset += count;
}

void ignorePngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

/// The caller names the picture in an error of its own.
[[noreturn]] void stopPngReading(png_structp png, png_const_charp /*message*/)
{
    png_longjmp(png, 1);
}

enum class PlainRead { Done, NotPlain, Failed };

/// Reads 8-bit RGBA without interlacing or colour information, which is what the content builder writes, and leaves
/// everything else to the full reader. Those files come out of either reader as the same pixels, since the full
/// reader has nothing to convert in them.
///
/// libpng reports its errors by a long jump, which must not pass over anything with a destructor: what outlives the
/// reading, the bitmap and its rows, belongs to the caller.
PlainRead readPlainPng(PngSource& source, std::optional<BitmapData>& bitmap, std::vector<png_bytep>& rows)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stopPngReading, ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return PlainRead::Failed;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return PlainRead::Failed;
    }
    png_set_read_fn(png, &source, readPngBytes);
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);

    constexpr png_uint_32 COLOUR_CHUNKS = PNG_INFO_gAMA | PNG_INFO_sRGB | PNG_INFO_iCCP | PNG_INFO_cHRM |
                                          PNG_INFO_sBIT | PNG_INFO_tRNS | PNG_INFO_bKGD;
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (png_get_bit_depth(png, info) != 8 || png_get_color_type(png, info) != PNG_COLOR_TYPE_RGB_ALPHA ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || png_get_valid(png, info, COLOUR_CHUNKS) != 0 ||
        width > BitmapData::MAX_SIDE || height > BitmapData::MAX_SIDE) {
        png_destroy_read_struct(&png, &info, nullptr);
        return PlainRead::NotPlain;
    }
    BitmapData& pixels = PngReader::prepare(bitmap, static_cast<int>(width), static_cast<int>(height));
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(pixels.row(static_cast<int>(y)));
    png_set_bgr(png);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return PlainRead::Done;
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
    const auto require = [name](bool isReadable) { refuseUnreadable(isReadable, name); };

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

BitmapData BitmapData::fromCheckedPng(ByteView png, std::string_view name)
{
    PngSource source{png};
    std::optional<BitmapData> bitmap;
    std::vector<png_bytep> rows;
    switch (readPlainPng(source, bitmap, rows)) {
    case PlainRead::NotPlain:
        return fromPng(png, name);
    case PlainRead::Failed:
        refuseUnreadable(false, name);
        break;
    case PlainRead::Done:
        break;
    }
    premultiplyAll({bitmap->pixels(), static_cast<std::size_t>(bitmap->width()) * bitmap->height()});
    return std::move(*bitmap);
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

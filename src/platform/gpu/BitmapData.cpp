#include "platform/gpu/BitmapData.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/ScopeExit.h"

#include <cairo.h>
#include <fmt/format.h>
#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace mq::gpu {

/// Makes the pixels that a PNG reader is about to fill.
class PngReader {
public:
    /// With `spareBytes` of room after the pixels, for a decoder that unpacks into the pixels' own memory.
    static BitmapData& prepare(std::optional<BitmapData>& bitmap, int width, int height, std::size_t spareBytes = 0)
    {
        bitmap.emplace();
        bitmap->_width = width;
        bitmap->_height = height;
        bitmap->_pixels = PixelBuffer(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), spareBytes);
        bitmap->_pixels.prepareToFill();
        return *bitmap;
    }

    static std::uint8_t* bytes(BitmapData& bitmap) { return bitmap._pixels.bytes(); }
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

constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
/// Its length and type before the data, its checksum after.
constexpr std::size_t CHUNK_HEAD = 8;
constexpr std::size_t CHUNK_TAIL = 4;
constexpr std::size_t IHDR_SIZE = 13;
/// The two bytes before the deflated stream and the four of its checksum after it.
constexpr std::size_t ZLIB_HEAD = 2;
constexpr std::size_t ZLIB_TAIL = 4;
constexpr std::uint8_t DEFLATE_METHOD = 8;
constexpr std::uint8_t PRESET_DICTIONARY = 0x20;
constexpr std::uint8_t RGBA_COLOUR = 6;
constexpr std::uint8_t NO_FILTER = 0;

std::uint32_t bigEndian(const std::uint8_t* bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// The chunks that say nothing about the pixels' colours, which a plain file may carry.
bool isNeutralChunk(std::string_view type)
{
    return type == "tEXt" || type == "zTXt" || type == "iTXt" || type == "tIME" || type == "pHYs";
}

/// Whether a file's own checksums are compared, or were covered by its container's.
enum class Checksums { Compared, Covered };

/// A plain file as the content builder writes it: 8-bit RGBA without interlacing, colour chunks or row filters.
struct PlainPng {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    Bytes deflated;
};

/// Nothing for any other file, a damaged one included: the full reader takes those as it always has.
std::optional<PlainPng> plainPngIn(ByteView png, Checksums checksums)
{
    if (png.size() < PNG_SIGNATURE.size() || !std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), png.begin()))
        return std::nullopt;
    PlainPng plain;
    plain.deflated.reserve(png.size());
    bool hasHeader = false;
    for (std::size_t at = PNG_SIGNATURE.size();;) {
        if (png.size() - at < CHUNK_HEAD + CHUNK_TAIL)
            return std::nullopt;
        const std::size_t length = bigEndian(&png[at]);
        const std::string_view type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        if (length > png.size() - at - CHUNK_HEAD - CHUNK_TAIL)
            return std::nullopt;
        const std::uint8_t* data = &png[at + CHUNK_HEAD];
        // The checksum covers the type and the data.
        if (checksums == Checksums::Compared &&
            libdeflate_crc32(0, &png[at + 4], length + 4) != bigEndian(data + length))
            return std::nullopt;
        if (!hasHeader) {
            // Width, height, bit depth, colour type, compression, filter method, interlacing.
            if (type != "IHDR" || length != IHDR_SIZE || data[8] != 8 || data[9] != RGBA_COLOUR || data[10] != 0 ||
                data[11] != 0 || data[12] != 0)
                return std::nullopt;
            plain.width = bigEndian(data);
            plain.height = bigEndian(data + 4);
            if (plain.width == 0 || plain.height == 0 || plain.width > BitmapData::MAX_SIDE ||
                plain.height > BitmapData::MAX_SIDE)
                return std::nullopt;
            hasHeader = true;
        } else if (type == "IDAT") {
            plain.deflated.insert(plain.deflated.end(), data, data + length);
        } else if (type == "IEND") {
            return plain.deflated.size() > ZLIB_HEAD + ZLIB_TAIL ? std::optional(std::move(plain)) : std::nullopt;
        } else if (!isNeutralChunk(type)) {
            return std::nullopt;
        }
        at += CHUNK_HEAD + length + CHUNK_TAIL;
    }
}

/// A filter byte before each row.
std::size_t filteredSize(const PlainPng& plain)
{
    return static_cast<std::size_t>(plain.height) * (1 + std::size_t{plain.width} * 4);
}

/// Unpacks the rows as they were filtered, each after its filter byte, into `rows`; false when the stream does not
/// hold exactly them.
bool inflateRows(const PlainPng& plain, std::uint8_t* rows, Checksums checksums)
{
    const std::uint8_t method = plain.deflated[0];
    const std::uint8_t flags = plain.deflated[1];
    if ((method & 0x0F) != DEFLATE_METHOD || (method << 8 | flags) % 31 != 0 || (flags & PRESET_DICTIONARY) != 0)
        return false;
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater)
        throw std::bad_alloc();
    const std::size_t size = filteredSize(plain);
    std::size_t read = 0;
    std::size_t written = 0;
    if (checksums == Checksums::Compared) {
        const libdeflate_result result = libdeflate_zlib_decompress_ex(
            inflater.get(), plain.deflated.data(), plain.deflated.size(), rows, size, &read, &written);
        return result == LIBDEFLATE_SUCCESS && written == size && read == plain.deflated.size();
    }
    // The stream's own checksum is left unread: the container's covers it.
    const libdeflate_result result =
        libdeflate_deflate_decompress_ex(inflater.get(), plain.deflated.data() + ZLIB_HEAD,
                                         plain.deflated.size() - ZLIB_HEAD, rows, size, &read, &written);
    return result == LIBDEFLATE_SUCCESS && written == size && read + ZLIB_HEAD + ZLIB_TAIL == plain.deflated.size();
}

/// Premultiplied, as premultiplyAll() leaves them.
///
/// The rows are unpacked into the picture's own memory, which has room for their filter bytes after the pixels, and
/// each pixel then moves to its place: a row's place begins a byte before its own for each row above, so every pixel
/// is read before anything is written over it.
std::optional<BitmapData> readPlainPng(ByteView png, Checksums checksums)
{
    const std::optional<PlainPng> plain = plainPngIn(png, checksums);
    if (!plain)
        return std::nullopt;
    const auto width = static_cast<int>(plain->width);
    const auto height = static_cast<int>(plain->height);
    std::optional<BitmapData> bitmap;
    BitmapData& pixels = PngReader::prepare(bitmap, width, height, plain->height);
    std::uint8_t* const memory = PngReader::bytes(pixels);
    if (!inflateRows(*plain, memory, checksums))
        return std::nullopt;
    const std::uint8_t* row = memory;
    std::uint8_t* out = memory;
    for (int y = 0; y < height; ++y) {
        if (*row++ != NO_FILTER)
            return std::nullopt;
        for (int x = 0; x < width; ++x, row += 4, out += 4) {
            // Red, green, blue and alpha in memory; alpha, red, green and blue from the top in a word.
            std::uint32_t rgba = 0;
            std::memcpy(&rgba, row, sizeof(rgba));
            static_assert(std::endian::native == std::endian::little);
            std::uint32_t argb = (rgba & 0xFF00FF00) | (rgba >> 16 & 0xFF) | (rgba & 0xFF) << 16;
            argb = argb != 0 && argb < 0xFF000000 ? premultiplied(argb) : argb;
            std::memcpy(out, &argb, sizeof(argb));
        }
    }
    return bitmap;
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

BitmapData BitmapData::withRoomToGrow(int width, int height, int mostRows)
{
    BitmapData bitmap(0, 0);
    if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE || mostRows > MAX_SIDE)
        throw Error(fmt::format("A bitmap cannot be {}x{}, nor grow to {} rows", width, height, mostRows));
    bitmap._width = width;
    bitmap._height = height;
    const auto rows = static_cast<std::size_t>(height);
    const std::size_t room = static_cast<std::size_t>(std::max(mostRows, height)) - rows;
    bitmap._pixels =
        PixelBuffer::withRoomToGrow(static_cast<std::size_t>(width) * rows, static_cast<std::size_t>(width) * room);
    return bitmap;
}

bool BitmapData::growTaller(int height)
{
    if (height < _height || !_pixels.growInto(static_cast<std::size_t>(_width) * (height - _height)))
        return false;
    _height = height;
    return true;
}

BitmapData BitmapData::fromPng(ByteView png, std::string_view name)
{
    // A plain file is read faster with every checksum compared just the same; any other goes to the full reader.
    std::optional<BitmapData> bitmap = readPlainPng(png, Checksums::Compared);
    return bitmap ? std::move(*bitmap) : readFully(png, name);
}

BitmapData BitmapData::fromCheckedPng(ByteView png, std::string_view name)
{
    std::optional<BitmapData> bitmap = readPlainPng(png, Checksums::Covered);
    return bitmap ? std::move(*bitmap) : readFully(png, name);
}

std::optional<std::pair<int, int>> BitmapData::sizeOfPlainPng(ByteView png)
{
    const std::optional<PlainPng> plain = plainPngIn(png, Checksums::Covered);
    if (!plain)
        return std::nullopt;
    return std::pair{static_cast<int>(plain->width), static_cast<int>(plain->height)};
}

BitmapData BitmapData::readFully(ByteView png, std::string_view name)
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

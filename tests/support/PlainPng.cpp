/*
 * Encodes a picture as a PNG in memory. plainPng lays out the pixels as rows, deflates them with
 * zlib in one go and wraps the result in chunks; appendStraight converts each pixel, and
 * appendChunk frames each part.
 */
#include "tests/support/PlainPng.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace mq::test {

namespace {

constexpr std::uint8_t RGBA_COLOUR = 6;
constexpr std::uint8_t NO_FILTER = 0;

/// Red, green, blue and alpha, each colour divided by the alpha again.
void appendStraight(Bytes& rows, std::uint32_t argb)
{
    const std::uint32_t alpha = argb >> 24;
    for (const int shift : {16, 8, 0}) {
        const std::uint32_t colour = argb >> shift & 0xFF;
        // Adding half the alpha rounds to nearest: colour 64 at alpha 128 gives 16384 / 128 = 128.
        // A colour above its alpha is capped at 255, and alpha 0 avoids the division.
        rows.push_back(static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(255u, (colour * 255 + alpha / 2) / alpha)));
    }
    rows.push_back(static_cast<std::uint8_t>(alpha));
}

} // namespace

void appendWord(Bytes& to, std::uint32_t word)
{
    for (const int shift : {24, 16, 8, 0})
        to.push_back(static_cast<std::uint8_t>(word >> shift));
}

void appendChunk(Bytes& png, std::string_view type, const Bytes& data)
{
    appendWord(png, static_cast<std::uint32_t>(data.size()));
    // The check covers the type and the data but not the length, so those two are joined first.
    Bytes typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    appendWord(png, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<unsigned>(typed.size()))));
}

Bytes plainPng(const gpu::BitmapData& picture)
{
    Bytes rows;
    for (int y = 0; y < picture.height(); ++y) {
        // Each row starts with its filter byte: 30 pixels take 121 bytes.
        rows.push_back(NO_FILTER);
        for (int x = 0; x < picture.width(); ++x)
            appendStraight(rows, picture.getPixel32(x, y));
    }
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    Bytes deflated(size);
    if (compress2(deflated.data(), &size, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot deflate a picture");
    // compress2 has set `size` to the bytes written; the spare room must not get into the chunk.
    deflated.resize(size);

    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    appendWord(header, static_cast<std::uint32_t>(picture.width()));
    appendWord(header, static_cast<std::uint32_t>(picture.height()));
    header.insert(header.end(), {8, RGBA_COLOUR, 0, 0, 0});
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", deflated);
    appendChunk(png, "IEND", {});
    return png;
}

} // namespace mq::test

#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Geometry.h"
#include "platform/gpu/PixelBuffer.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace mq::gpu {

/// A picture in main memory: rows of premultiplied 0xAARRGGBB words without gaps, which is Cairo's ARGB32.
///
/// Colours passed in and out are not premultiplied. Rectangles are cut to whole pixels and clipped to the picture.
class BitmapData {
public:
    static constexpr int MAX_SIDE = 8192;

    BitmapData() = default;
    /// Throws when a side is negative or above MAX_SIDE.
    BitmapData(int width, int height, std::uint32_t argb = 0);

    /// Transparent, with room below for rows up to `mostRows`, which takes memory only as they are drawn on: see
    /// growTaller(). Throws as the constructor does, and for a `mostRows` above MAX_SIDE.
    static BitmapData withRoomToGrow(int width, int height, int mostRows);

    /// Throws an error that names `name` when the bytes are no whole PNG file.
    static BitmapData fromPng(ByteView png, std::string_view name = "picture");
    /// The same pixels, for a PNG file that sits in a container whose own checksum has already been compared: the
    /// file's chunk and stream checksums, which repeat that check, are not computed.
    static BitmapData fromCheckedPng(ByteView png, std::string_view name = "picture");
    /// The width and height of a PNG file such as the content builder writes, whose chunks are whole, without
    /// unpacking its pixels; none for any other file. Like fromCheckedPng(), it leaves the file's checksums to its
    /// container's.
    static std::optional<std::pair<int, int>> sizeOfPlainPng(ByteView png);
    Bytes toPng() const;

    int width() const { return _width; }
    int height() const { return _height; }
    Rectangle rect() const { return {0, 0, static_cast<double>(_width), static_cast<double>(_height)}; }

    /// In bytes.
    int stride() const { return _width * 4; }
    std::uint32_t* pixels() { return _pixels.data(); }
    const std::uint32_t* pixels() const { return _pixels.data(); }
    std::uint32_t* row(int y) { return pixels() + static_cast<std::ptrdiff_t>(y) * _width; }
    const std::uint32_t* row(int y) const { return pixels() + static_cast<std::ptrdiff_t>(y) * _width; }

    /// 0 outside the picture.
    std::uint32_t getPixel32(int x, int y) const;
    /// Replaces the pixels; nothing is blended.
    void fillRect(const Rectangle& area, std::uint32_t argb);
    /// Replaces the pixels at `destination` by an area of another picture.
    void copyPixels(const BitmapData& source, const Rectangle& sourceArea, Point destination);
    /// Blends another picture over this one, smoothly resampled.
    void draw(const BitmapData& source, const Matrix& matrix = {}, const std::optional<Rectangle>& clip = {});

    /// Adds transparent rows below, in place, from the room that withRoomToGrow() made. False, and no change, when
    /// there is too little room or `height` is lower.
    bool growTaller(int height);

    /// Gives the memory of the rows above `row` back to the system, once they have been copied to where they are
    /// needed: those of a large picture read as transparent from then on, those of a small one stay as they are.
    void giveBackRowsAbove(int row)
    {
        _pixels.giveBack(static_cast<std::size_t>(std::clamp(row, 0, _height)) * stride());
    }

    /// The whole pixels of `area` that lie inside the picture.
    Rectangle clipped(const Rectangle& area) const;

    /// What its pixels take of memory now: a large picture takes memory only for the rows written to.
    std::int64_t residentBytes() const { return _pixels.residentBytes(); }

    bool operator==(const BitmapData&) const = default;

private:
    friend class PngReader;

    /// With the library that reads every kind of PNG file.
    static BitmapData readFully(ByteView png, std::string_view name);

    int _width = 0;
    int _height = 0;
    PixelBuffer _pixels;
};

} // namespace mq::gpu

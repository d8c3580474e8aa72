#include "platform/gpu/BitmapData.h"

#include "platform/core/Error.h"

#include <gmock/gmock.h>
#include <png.h>

#include <algorithm>
#include <array>

namespace mq::gpu {
namespace {

TEST(BitmapData, StoresPremultipliedPixelsAndClipsFillsAndCopies)
{
    BitmapData source(4, 4);
    source.fillRect({-2, 2, 4, 9}, 0x80FF0000);
    EXPECT_EQ(source.row(2)[1], 0x80800000);
    EXPECT_EQ(source.getPixel32(1, 3), 0x80FF0000);
    EXPECT_EQ(source.getPixel32(2, 3), 0u);

    BitmapData target(3, 3, 0xFF0000FF);
    target.copyPixels(source, {-1, 2, 9, 9}, {-1, 2});
    EXPECT_EQ(target.getPixel32(0, 1), 0xFF0000FF);
    EXPECT_EQ(target.getPixel32(1, 2), 0x80FF0000);
    EXPECT_EQ(target.getPixel32(2, 2), 0u);
    EXPECT_THROW(BitmapData(-1, 4), Error);
}

TEST(BitmapData, DrawsScaledWithSolidEdgesInsideTheClip)
{
    BitmapData target(10, 10);
    target.draw(BitmapData(2, 2, 0xFF00FF00), {4, 0, 0, 4, 1, 1}, Rectangle{0, 0, 10, 5});
    EXPECT_EQ(target.getPixel32(0, 0), 0u);
    EXPECT_EQ(target.getPixel32(1, 1), 0xFF00FF00);
    EXPECT_EQ(target.getPixel32(8, 4), 0xFF00FF00);
    EXPECT_EQ(target.getPixel32(8, 5), 0u);
}

TEST(BitmapData, ReadsItsPngBackAndNamesADamagedOne)
{
    BitmapData picture(5, 3, 0xFF102030);
    picture.fillRect({1, 1, 2, 1}, 0x80FFFFFF);
    const Bytes png = picture.toPng();
    EXPECT_EQ(BitmapData::fromPng(png), picture);

    Bytes huge = png;
    huge[17] = 1;
    Bytes flipped = png;
    flipped[png.size() - 20] ^= 0xFF;
    for (const Bytes& damaged : {Bytes(), Bytes(png.begin(), png.begin() + 45), huge, flipped})
        EXPECT_THAT([&] { BitmapData::fromPng(damaged, "logo.png"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("logo.png")));
}

constexpr std::size_t SIGNATURE_SIZE = 8;
/// Length, type and checksum.
constexpr std::size_t CHUNK_FRAME = 12;

std::size_t chunkLength(const Bytes& png, std::size_t at)
{
    return std::size_t{png[at]} << 24 | std::size_t{png[at + 1]} << 16 | std::size_t{png[at + 2]} << 8 | png[at + 3];
}

/// An 8-bit file of `format` without colour chunks, as the content builder writes its atlases.
Bytes plainPng(unsigned width, unsigned height, const std::vector<std::uint8_t>& pixels,
               png_uint_32 format = PNG_FORMAT_RGBA)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    image.width = width;
    image.height = height;
    image.format = format;
    png_alloc_size_t size = 0;
    EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, nullptr));
    Bytes written(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, written.data(), &size, 0, pixels.data(), 0, nullptr));
    written.resize(size);

    Bytes png(written.begin(), written.begin() + SIGNATURE_SIZE);
    for (std::size_t at = SIGNATURE_SIZE; at < written.size(); at += CHUNK_FRAME + chunkLength(written, at)) {
        const std::string type(written.begin() + std::ptrdiff_t(at) + 4, written.begin() + std::ptrdiff_t(at) + 8);
        if (type != "sRGB" && type != "gAMA" && type != "cHRM")
            png.insert(png.end(), written.begin() + std::ptrdiff_t(at),
                       written.begin() + std::ptrdiff_t(at + CHUNK_FRAME + chunkLength(written, at)));
    }
    return png;
}

/// The offset of the first byte after the chunk type `type`.
std::size_t chunkData(const Bytes& png, std::string_view type)
{
    const auto found = std::search(png.begin(), png.end(), type.begin(), type.end());
    EXPECT_NE(found, png.end());
    return static_cast<std::size_t>(found - png.begin()) + type.size();
}

TEST(BitmapData, ACheckedFileGivesTheSamePixelsWithoutItsOwnChecksums)
{
    // Opaque, half-transparent, clear and faint pixels, which premultiplication treats differently.
    const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 255, 255, 255, 128, 10, 20, 30, 0, 200, 100, 50, 1,
                                            0,   0, 255, 255, 1, 2, 3, 254, 9, 9, 9, 9, 255, 255, 255, 255};
    const Bytes png = plainPng(4, 2, rgba);
    const BitmapData expected = BitmapData::fromPng(png);
    EXPECT_EQ(expected.getPixel32(1, 0), 0x80FFFFFF);
    EXPECT_EQ(expected.getPixel32(2, 0), 0u);
    EXPECT_EQ(BitmapData::fromCheckedPng(png), expected);

    // What the container's checksum already covers is not checked twice.
    Bytes badCrc = png;
    const std::size_t idat = chunkData(png, "IDAT");
    const std::size_t idatLength = chunkLength(png, idat - 8);
    badCrc[idat + idatLength] ^= 0xFF;
    Bytes badAdler = png;
    badAdler[idat + idatLength - 1] ^= 0xFF;
    for (const Bytes& unchecked : {badCrc, badAdler}) {
        EXPECT_THROW(BitmapData::fromPng(unchecked), Error);
        EXPECT_EQ(BitmapData::fromCheckedPng(unchecked), expected);
    }

    // Other kinds of file, and files with colour chunks, are read as fully as ever.
    const Bytes rgb = plainPng(2, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 7, 8, 9}, PNG_FORMAT_RGB);
    EXPECT_EQ(BitmapData::fromCheckedPng(rgb).getPixel32(1, 1), 0xFF070809);
    Bytes rgbBadCrc = rgb;
    rgbBadCrc[chunkData(rgb, "IDAT") + 2] ^= 0xFF;
    EXPECT_THROW(BitmapData::fromCheckedPng(rgbBadCrc), Error);
    Bytes withGamma = png;
    const std::array<std::uint8_t, 16> gamma = {0, 0, 0, 4, 'g', 'A', 'M', 'A', 0, 0, 0x75, 0x30, 0xFF, 0xB4, 0xDD, 0x52};
    withGamma.insert(withGamma.begin() + SIGNATURE_SIZE + CHUNK_FRAME + 13, gamma.begin(), gamma.end());
    EXPECT_EQ(BitmapData::fromCheckedPng(withGamma), BitmapData::fromPng(withGamma));
    EXPECT_NE(BitmapData::fromPng(withGamma), expected);
}

TEST(BitmapData, ACheckedFileThatIsNoWholePngIsRefusedByName)
{
    const Bytes png = plainPng(2, 2, std::vector<std::uint8_t>(16, 200));
    Bytes huge = png;
    huge[17] = 1;
    Bytes cutInData = png;
    cutInData.resize(chunkData(png, "IDAT") + 3);
    Bytes badHeaderSize = png;
    badHeaderSize[8 + 3] = 12;
    for (const Bytes& damaged : {Bytes(), Bytes(png.begin(), png.begin() + 30), huge, cutInData, badHeaderSize})
        EXPECT_THAT([&] { BitmapData::fromCheckedPng(damaged, "atlas.png"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("atlas.png")));
}

} // namespace
} // namespace mq::gpu

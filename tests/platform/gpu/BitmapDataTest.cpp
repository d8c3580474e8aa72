#include "platform/gpu/BitmapData.h"

#include "platform/core/Error.h"

#include <gmock/gmock.h>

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

} // namespace
} // namespace mq::gpu

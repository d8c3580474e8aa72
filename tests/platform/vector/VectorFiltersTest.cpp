/*
 * Runs the fast filters and a slow, simple version of them on the same random pictures and demands
 * equal bytes. The simple version splits a picture into channels of floats, blurs these line by
 * line and writes bytes back; glows and shadows both come from the blurred alpha channel. Equal
 * bytes need equal rounding too, so the order of passes, the precision of the sums and the place
 * of each rounding are part of what is compared. Sizes and settings are chosen around the points
 * where a fast loop changes its path.
 */
#include "platform/core/Numbers.h"
#include "platform/gpu/BitmapData.h"
#include "platform/vector/Filters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

namespace mq::vec {
namespace {

/// The filters written the plain way: one pixel at a time, bounds checked everywhere, each line copied into a padded
/// buffer. The fast filters must give these bytes exactly.
namespace plain {

// One byte of every pixel, taken at a shift of 0 to 24, as floats in row order. It is a copy, so
// the picture can be overwritten while the channel is being read.
class Channel {
public:
    Channel(const gpu::BitmapData& picture, int shift) : _width(picture.width()), _height(picture.height())
    {
        const auto size = static_cast<std::size_t>(_width) * _height;
        for (std::uint32_t pixel : std::span(picture.pixels(), size))
            _values.push_back(static_cast<float>(pixel >> shift & 0xFF));
    }

    // Outside the picture everything is 0, so a shadow's offset may point past any edge.
    float at(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < _height ? _values[y * _width + x] : 0; }

    // Each pass blurs all rows before the columns, and the next pass starts from the unrounded
    // floats. Rounding to bytes between passes would change the result.
    void blur(double blurX, double blurY, int quality)
    {
        for (int pass = 0; pass < quality; ++pass) {
            for (int y = 0; y < _height; ++y)
                blurLine(y, 1, _width, blurX);
            for (int x = 0; x < _width; ++x)
                blurLine(x, _width, _height, blurY);
        }
    }

private:
    /// `count` values from `first`, `step` apart: a row or a column.
    void blurLine(int start, int step, int count, double boxWidth)
    {
        // A box of one pixel or less changes nothing, and leaving here also avoids dividing by
        // zero.
        if (boxWidth <= 1)
            return;
        // The start is a row number for rows and a column number for columns. In a picture one
        // pixel wide the columns have step 1 as well, but their start is then 0 and both formulas
        // agree.
        const std::size_t first = step == 1 ? static_cast<std::size_t>(start) * _width : start;
        // The box is a middle of 2 * radius + 1 whole pixels and one weighted pixel at either end.
        // A width of 5.5 gives radius 2 and weight 0.25, and 5 + 2 * 0.25 = 5.5; a width of 4
        // gives radius 1 and weight 0.5.
        const int radius = trunc32((boxWidth - 1) / 2);
        const double endWeight = (boxWidth - 1) / 2 - radius;
        // The window reaches radius + 1 past both ends of the line, and the zeros there save any
        // bounds checks. The copy is needed because results overwrite values that the window has
        // yet to subtract.
        std::vector<float> padded(count + 2 * radius + 2, 0);
        float* const source = padded.data() + radius + 1;
        for (int i = 0; i < count; ++i)
            source[i] = _values[first + static_cast<std::size_t>(i) * step];
        // Holds what the window has before its last pixel comes in: the first step adds
        // source[radius] and takes away a zero from the padding.
        double sum = 0;
        for (int i = 0; i < radius; ++i)
            sum += source[i];
        for (int i = 0; i < count; ++i) {
            // This pixel leaves the whole part of the window and becomes its weighted left end.
            // With a box of 4, a single 10 among zeros turns into 1.25, 2.5, 2.5, 2.5, 1.25, which
            // still adds up to 10.
            const float before = source[i - radius - 1];
            sum += source[i + radius] - before;
            _values[first + static_cast<std::size_t>(i) * step] =
                static_cast<float>((sum + endWeight * (before + source[i + radius + 1])) / boxWidth);
        }
    }

    int _width;
    int _height;
    std::vector<float> _values;
};

// Clamps first, then rounds halves up: 101.5 gives 102, while 300 gives 255 and cannot spill into
// the next channel.
std::uint32_t toByte(double value)
{
    return trunc32(std::clamp(value, 0.0, 255.0) + 0.5);
}

void blur(gpu::BitmapData& picture, const BlurFilter& filter)
{
    if (filter.quality <= 0)
        return;
    // The channels do not affect each other: each is read before its own byte is replaced, and the
    // mask leaves the other three bytes alone.
    for (int shift = 0; shift <= 24; shift += 8) {
        Channel channel(picture, shift);
        channel.blur(filter.blurX, filter.blurY, filter.quality);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                std::uint32_t& pixel = picture.row(y)[x];
                pixel = (pixel & ~(0xFFu << shift)) | toByte(channel.at(x, y)) << shift;
            }
    }
}

void shadow(gpu::BitmapData& picture, const DropShadowFilter& filter)
{
    // The alpha is copied before any pixel is written, so the shadow never falls from pixels it
    // has already changed. A quality of 0 leaves this silhouette sharp.
    Channel silhouette(picture, 24);
    silhouette.blur(filter.blurX, filter.blurY, filter.quality);
    const double radians = filter.angle * std::numbers::pi / 180;
    // Rows count downwards, so 90 degrees points down. A distance of 7.6 at 200 degrees gives
    // -7.14 and -2.60, rounded to 7 columns left and 3 rows up.
    const int offsetX = trunc32(std::round(filter.distance * std::cos(radians)));
    const int offsetY = trunc32(std::round(filter.distance * std::sin(radians)));
    // With a full alpha byte, the loop below can treat alpha like any colour channel.
    const std::uint32_t color = filter.color | 0xFF000000;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            std::uint32_t& pixel = picture.row(y)[x];
            // The strength multiplies before the cap, which turns a soft edge into a solid
            // outline: 51 * 30 / 255 = 6, cut to 1.
            const double cast = std::min(1.0, silhouette.at(x - offsetX, y - offsetY) * filter.strength / 255);
            // The shadow lies behind the picture, so it shows as far as the pixel is see-through
            // and not at all under an opaque one.
            const double showing = cast * filter.alpha * (1 - (pixel >> 24) / 255.0);
            if (showing <= 0)
                continue;
            std::uint32_t blended = 0;
            // The pixel is added unscaled, as a colour already multiplied by its alpha. An alpha
            // setting above 1, or noise brighter than its alpha, can pass 255, where toByte stops
            // it.
            for (int shift = 0; shift <= 24; shift += 8)
                blended |= toByte((pixel >> shift & 0xFF) + (color >> shift & 0xFF) * showing) << shift;
            pixel = blended;
        }
}

// Every filter works on the result of the one before it. A glow is a shadow at distance 0, so both
// share one path.
void apply(gpu::BitmapData& picture, const Filters& filters)
{
    for (const Filter& filter : filters) {
        if (const auto* box = std::get_if<BlurFilter>(&filter))
            blur(picture, *box);
        else if (const auto* glow = std::get_if<GlowFilter>(&filter))
            shadow(picture, {0, 0, glow->color, glow->alpha, glow->blurX, glow->blurY, glow->strength, glow->quality});
        else
            shadow(picture, std::get<DropShadowFilter>(filter));
    }
}

} // namespace plain

/// Text-like pictures: mostly clear, with solid strokes and soft edges, and noise in every channel.
gpu::BitmapData randomPicture(std::mt19937& random, int width, int height)
{
    gpu::BitmapData picture(width, height);
    std::uniform_int_distribution<std::uint32_t> anyPixel;
    std::uniform_int_distribution<int> kind(0, 9);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Of ten rolls five give a clear pixel, two solid white and three noise. The noise
            // includes colours brighter than their alpha, which put the clamping to the test.
            const int roll = kind(random);
            picture.row(y)[x] = roll < 5 ? 0 : roll < 7 ? 0xFFFFFFFF : anyPixel(random);
        }
    return picture;
}

struct Case {
    int width;
    int height;
    Filters filters;
};

TEST(VectorFilters, GiveTheSameBytesAsThePlainLoopsForAnySizeAndSetting)
{
    // Among these are boxes below one pixel, of fractional width and wider than many of the
    // pictures, offsets in several directions, an alpha of 2 and a huge strength.
    const std::vector<Filter> settings = {
        BlurFilter{4, 4, 1},
        BlurFilter{5.5, 2.25, 2},
        BlurFilter{1, 7, 3},
        BlurFilter{0.5, 0.5, 1},
        BlurFilter{40, 3, 1},
        GlowFilter{0x000000, 1, 3, 3, 2, 1},
        GlowFilter{0xFF0000, 1, 5, 5, 2, 1},
        GlowFilter{0x000000, 1, 4, 4, 30, 1},
        GlowFilter{0x000000, 1, 4, 4, 6, 3},
        DropShadowFilter{2, 90, 0x000000, 1, 2, 2, 2, 1},
        GlowFilter{0x123456, 0.8, 15, 15, 10, 2},
        GlowFilter{0xABCDEF, 0.5, 2.7, 9.3, 0.6, 3},
        DropShadowFilter{2, 90, 0x000000, 1, 0, 0, 1, 1},
        DropShadowFilter{1, 90, 0x000000, 1, 1, 1, 1, 1},
        DropShadowFilter{4, 45, 0x336699, 0.7, 6.5, 3, 1.5, 2},
        DropShadowFilter{7.6, 200, 0xFFFFFF, 1, 2, 2, 4, 1},
        DropShadowFilter{30, -30, 0x00FF00, 1, 12, 1, 3, 1},
        DropShadowFilter{-3, 0, 0x804020, 2, 3, 3, 1e9, 1},
        // Boxes as wide as the rows and columns blurred at a time, and wider.
        BlurFilter{63, 65, 1},
        BlurFilter{129, 128, 2},
        GlowFilter{0x000000, 1, 64, 200, 2, 1},
    };
    // Rows and columns blurred a band at a time: one short of a band, a band, one more, two bands around, a single
    // row or column across many bands.
    const std::vector<std::pair<int, int>> sizes = {{1, 1},    {2, 9},     {5, 3},     {13, 7},   {3, 40},  {61, 29},
                                                    {257, 70}, {70, 257},  {64, 64},   {63, 65},  {65, 63}, {1, 129},
                                                    {129, 1},  {127, 128}, {128, 129}, {1500, 2}, {2, 1500}};

    // The fixed seed makes a failure repeatable. The pictures share one generator, so a new size
    // or setting changes the pictures made after it.
    std::mt19937 random(25);
    for (const auto& [width, height] : sizes) {
        for (const Filter& setting : settings) {
            const gpu::BitmapData original = randomPicture(random, width, height);
            gpu::BitmapData expected = original;
            plain::apply(expected, {setting});
            gpu::BitmapData actual = original;
            applyFilters(actual, {setting});
            // Stops at the first difference and names its size and the setting's index in the
            // list.
            ASSERT_EQ(actual, expected) << width << " x " << height << ", setting " << &setting - settings.data();
        }
    }
    // The game's own chains: an outline and a shadow below it, on a label-sized picture.
    for (const Filters& chain :
         {Filters{GlowFilter{0x000000, 1, 4, 4, 30, 1}, DropShadowFilter{2, 90, 0, 1, 0, 0, 1}},
          Filters{GlowFilter{0x000000, 1, 15, 15, 10, 1}, DropShadowFilter{4, 90, 0, 1, 0, 0, 1}},
          Filters{GlowFilter{0x000000, 1, 4, 4, 6, 3}, DropShadowFilter{2, 90, 0, 1, 2, 2, 2}},
          Filters{BlurFilter{3, 3, 2}, GlowFilter{0xFF0000, 1, 5, 5, 2, 1}}}) {
        // A chain also shows that the second filter starts from exactly the bytes the first one
        // left.
        const gpu::BitmapData original = randomPicture(random, 310, 64);
        gpu::BitmapData expected = original;
        plain::apply(expected, chain);
        gpu::BitmapData actual = original;
        applyFilters(actual, chain);
        ASSERT_EQ(actual, expected);
    }
}

} // namespace
} // namespace mq::vec

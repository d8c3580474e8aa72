#include "platform/vector/Filters.h"

#include "platform/core/Numbers.h"
#include "platform/gpu/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mq::vec {

namespace {

constexpr int ALPHA_SHIFT = 24;

/// One channel of a picture, 0 to 255. It is kept in reals because a strong glow magnifies rounding errors.
class Channel {
public:
    Channel(const gpu::BitmapData& picture, int shift) : _width(picture.width()), _height(picture.height())
    {
        const auto size = static_cast<std::size_t>(_width) * _height;
        _values.reserve(size);
        for (std::uint32_t pixel : std::span(picture.pixels(), size))
            _values.push_back(pixel >> shift & 0xFF);
    }

    float at(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < _height ? _values[y * _width + x] : 0; }

    void blur(const BlurFilter& filter)
    {
        for (int pass = 0; pass < filter.quality; ++pass) {
            for (int y = 0; y < _height; ++y)
                blurLine(&_values[static_cast<std::size_t>(y) * _width], _width, filter.blurX);
            blurColumns(filter.blurY);
        }
    }

private:
    /// The box is centred on the pixel, so its two ends may cover only a part of a pixel each.
    void blurLine(float* line, int count, double boxWidth)
    {
        if (boxWidth <= 1)
            return;
        const int radius = trunc32((boxWidth - 1) / 2);
        const double endWeight = (boxWidth - 1) / 2 - radius;

        _padded.assign(count + 2 * radius + 2, 0);
        float* const source = _padded.data() + radius + 1;
        for (int i = 0; i < count; ++i)
            source[i] = line[i];

        double sum = 0;
        for (int i = 0; i < radius; ++i)
            sum += source[i];
        for (int i = 0; i < count; ++i) {
            const float before = source[i - radius - 1];
            sum += source[i + radius] - before;
            line[i] = static_cast<float>((sum + endWeight * (before + source[i + radius + 1])) / boxWidth);
        }
    }

    /// The same sums as blurLine() down each column, but taken a row at a time: walking a picture down its columns
    /// misses the cache at every pixel, which made large glowing labels slow to draw.
    void blurColumns(double boxWidth)
    {
        if (boxWidth <= 1)
            return;
        const int radius = trunc32((boxWidth - 1) / 2);
        const double endWeight = (boxWidth - 1) / 2 - radius;
        const auto width = static_cast<std::size_t>(_width);

        _padded.assign((_height + 2 * radius + 2) * width, 0);
        float* const source = _padded.data() + (radius + 1) * width;
        std::copy(_values.begin(), _values.end(), source);
        const auto row = [&](int y) { return source + static_cast<std::ptrdiff_t>(y) * _width; };

        _sums.assign(width, 0);
        for (int y = 0; y < radius; ++y)
            for (std::size_t x = 0; x < width; ++x)
                _sums[x] += row(y)[x];
        for (int y = 0; y < _height; ++y) {
            const float* const leaving = row(y - radius - 1);
            const float* const entering = row(y + radius);
            const float* const beyond = row(y + radius + 1);
            float* const out = &_values[y * width];
            for (std::size_t x = 0; x < width; ++x) {
                const float before = leaving[x];
                _sums[x] += entering[x] - before;
                out[x] = static_cast<float>((_sums[x] + endWeight * (before + beyond[x])) / boxWidth);
            }
        }
    }

    int _width;
    int _height;
    std::vector<float> _values;
    std::vector<float> _padded;
    std::vector<double> _sums;
};

std::uint32_t toByte(double value)
{
    return trunc32(std::clamp(value, 0.0, 255.0) + 0.5);
}

DropShadowFilter asShadow(const GlowFilter& glow)
{
    return {0, 0, glow.color, glow.alpha, glow.blurX, glow.blurY, glow.strength, glow.quality};
}

int reach(const BlurFilter& filter)
{
    return trunc32(std::ceil(std::max(filter.blurX, filter.blurY) / 2)) * filter.quality;
}

int reach(const DropShadowFilter& filter)
{
    return reach(BlurFilter{filter.blurX, filter.blurY, filter.quality}) +
           trunc32(std::ceil(std::abs(filter.distance)));
}

int reach(const GlowFilter& filter)
{
    return reach(asShadow(filter));
}

void apply(gpu::BitmapData& picture, const BlurFilter& filter)
{
    if (filter.quality <= 0)
        return;
    for (int shift = 0; shift <= ALPHA_SHIFT; shift += 8) {
        Channel channel(picture, shift);
        channel.blur(filter);
        std::uint32_t* pixel = picture.pixels();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x, ++pixel)
                *pixel = (*pixel & ~(0xFFu << shift)) | toByte(channel.at(x, y)) << shift;
        }
    }
}

void apply(gpu::BitmapData& picture, const DropShadowFilter& filter)
{
    Channel silhouette(picture, ALPHA_SHIFT);
    silhouette.blur({filter.blurX, filter.blurY, filter.quality});
    const double radians = filter.angle * std::numbers::pi / 180;
    const int offsetX = trunc32(std::round(filter.distance * std::cos(radians)));
    const int offsetY = trunc32(std::round(filter.distance * std::sin(radians)));
    const std::uint32_t color = filter.color | 0xFF000000;

    std::uint32_t* pixel = picture.pixels();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x, ++pixel) {
            const double shadow = std::min(1.0, silhouette.at(x - offsetX, y - offsetY) * filter.strength / 255);
            const double showing = shadow * filter.alpha * (1 - (*pixel >> ALPHA_SHIFT) / 255.0);
            if (showing <= 0)
                continue;
            std::uint32_t blended = 0;
            for (int shift = 0; shift <= ALPHA_SHIFT; shift += 8)
                blended |= toByte((*pixel >> shift & 0xFF) + (color >> shift & 0xFF) * showing) << shift;
            *pixel = blended;
        }
    }
}

void apply(gpu::BitmapData& picture, const GlowFilter& filter)
{
    apply(picture, asShadow(filter));
}

} // namespace

int reachOf(const Filters& filters)
{
    int total = 0;
    for (const Filter& filter : filters)
        total += std::visit([](const auto& kind) { return reach(kind); }, filter);
    return total;
}

void applyFilters(gpu::BitmapData& picture, const Filters& filters)
{
    for (const Filter& filter : filters)
        std::visit([&](const auto& kind) { vec::apply(picture, kind); }, filter);
}

} // namespace mq::vec

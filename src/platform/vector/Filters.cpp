#include "platform/vector/Filters.h"

#include "platform/core/Numbers.h"
#include "platform/gpu/BitmapData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <xmmintrin.h>
#endif

namespace mq::vec {

namespace {

constexpr int ALPHA_SHIFT = 24;

/// Rows and columns are blurred this many at a time, so that beside the channel the blur needs room for a band of
/// them rather than for two more pictures of floats.
constexpr int BAND = 64;

/// Blurs `width` columns of `source`, whose rows lie `sourceStride` values apart, into `target`, whose rows lie
/// `targetStride` apart. Every column gets the sums a single column walked from top to bottom would get, in the same
/// order, so that the picture looks the same however many columns are summed side by side. The box is centred on the
/// pixel, so its two ends may cover only a part of a pixel each; the rows beyond the picture read as `zeros` (at least
/// `width` of them).
void blurColumns(const float* source, std::ptrdiff_t sourceStride, float* target, std::ptrdiff_t targetStride,
                 int width, int height, double boxWidth, const float* zeros, double* sums)
{
    const int radius = trunc32((boxWidth - 1) / 2);
    const double endWeight = (boxWidth - 1) / 2 - radius;
    const auto columns = static_cast<std::size_t>(width);
    const auto row = [&](std::int64_t y) { return y >= 0 && y < height ? source + y * sourceStride : zeros; };

    // Adding the zeros beyond the last row would change no sum: none is ever -0.
    std::fill_n(sums, columns, 0.0);
    for (int y = 0; y < std::min(radius, height); ++y)
        for (std::size_t x = 0; x < columns; ++x)
            sums[x] += row(y)[x];
    for (int y = 0; y < height; ++y) {
        const float* const leaving = row(static_cast<std::int64_t>(y) - radius - 1);
        const float* const entering = row(static_cast<std::int64_t>(y) + radius);
        const float* const beyond = row(static_cast<std::int64_t>(y) + radius + 1);
        float* const out = target + y * targetStride;
        std::size_t x = 0;
#if defined(__SSE2__)
        // The same operations as the loop below, four columns at a time: the difference and the two ends in floats,
        // the sums and the division in doubles.
        const __m128d weight = _mm_set1_pd(endWeight);
        const __m128d box = _mm_set1_pd(boxWidth);
        for (; x + 4 <= columns; x += 4) {
            const __m128 before = _mm_loadu_ps(leaving + x);
            const __m128 change = _mm_sub_ps(_mm_loadu_ps(entering + x), before);
            const __m128 ends = _mm_add_ps(before, _mm_loadu_ps(beyond + x));
            const __m128d low = _mm_add_pd(_mm_loadu_pd(sums + x), _mm_cvtps_pd(change));
            const __m128d high = _mm_add_pd(_mm_loadu_pd(sums + x + 2), _mm_cvtps_pd(_mm_movehl_ps(change, change)));
            _mm_storeu_pd(sums + x, low);
            _mm_storeu_pd(sums + x + 2, high);
            const __m128d lowOut = _mm_div_pd(_mm_add_pd(low, _mm_mul_pd(weight, _mm_cvtps_pd(ends))), box);
            const __m128d highOut =
                _mm_div_pd(_mm_add_pd(high, _mm_mul_pd(weight, _mm_cvtps_pd(_mm_movehl_ps(ends, ends)))), box);
            _mm_storeu_ps(out + x, _mm_movelh_ps(_mm_cvtpd_ps(lowOut), _mm_cvtpd_ps(highOut)));
        }
#endif
        for (; x < columns; ++x) {
            const float before = leaving[x];
            sums[x] += entering[x] - before;
            out[x] = static_cast<float>((sums[x] + endWeight * (before + beyond[x])) / boxWidth);
        }
    }
}

/// Rows become columns; `to` holds `height` values a row.
void transpose(const float* from, float* to, int width, int height)
{
    const auto at = [](auto* values, int x, int y, int stride) {
        return values + static_cast<std::ptrdiff_t>(y) * stride + x;
    };
    int top = 0;
#if defined(__SSE2__)
    for (; top + 4 <= height; top += 4) {
        int left = 0;
        for (; left + 4 <= width; left += 4) {
            __m128 row0 = _mm_loadu_ps(at(from, left, top, width));
            __m128 row1 = _mm_loadu_ps(at(from, left, top + 1, width));
            __m128 row2 = _mm_loadu_ps(at(from, left, top + 2, width));
            __m128 row3 = _mm_loadu_ps(at(from, left, top + 3, width));
            _MM_TRANSPOSE4_PS(row0, row1, row2, row3);
            _mm_storeu_ps(at(to, top, left, height), row0);
            _mm_storeu_ps(at(to, top, left + 1, height), row1);
            _mm_storeu_ps(at(to, top, left + 2, height), row2);
            _mm_storeu_ps(at(to, top, left + 3, height), row3);
        }
        for (; left < width; ++left)
            for (int y = top; y < top + 4; ++y)
                *at(to, y, left, height) = *at(from, left, y, width);
    }
#endif
    for (; top < height; ++top)
        for (int x = 0; x < width; ++x)
            *at(to, top, x, height) = *at(from, x, top, width);
}

/// One channel of a picture, 0 to 255. It is kept in reals because a strong glow magnifies rounding errors.
class Channel {
public:
    Channel(const gpu::BitmapData& picture, int shift)
        : _width(picture.width()), _height(picture.height()), _size(static_cast<std::size_t>(_width) * _height),
          _values(std::make_unique_for_overwrite<float[]>(_size))
    {
        const std::uint32_t* pixels = picture.pixels();
        for (std::size_t i = 0; i < _size; ++i)
            _values[i] = static_cast<float>(pixels[i] >> shift & 0xFF);
    }

    const float* row(int y) const { return &_values[static_cast<std::size_t>(y) * _width]; }
    float operator[](std::size_t index) const { return _values[index]; }

    /// Each pass blurs the rows, then the columns, a band of them at a time. The rows are blurred as the columns of
    /// their band turned on its side, which takes their sums in the same order and lets many of them be summed at once.
    void blur(const BlurFilter& filter)
    {
        const bool acrossRows = filter.blurX > 1;
        const bool downColumns = filter.blurY > 1;
        if (filter.quality <= 0 || _size == 0 || (!acrossRows && !downColumns))
            return;
        // A band of rows across the whole width, or of columns down the whole height: never more than the picture,
        // which for a label, shorter than a band, is all of it.
        const auto rowBand = static_cast<std::size_t>(std::min(BAND, _height)) * _width;
        const auto columnBand = static_cast<std::size_t>(std::min(BAND, _width)) * _height;
        _scratch =
            std::make_unique_for_overwrite<float[]>(std::max(acrossRows ? rowBand : 0, downColumns ? columnBand : 0));
        if (acrossRows)
            _turned = std::make_unique_for_overwrite<float[]>(rowBand);
        _zeros.assign(std::max(_width, _height), 0);
        _sums.resize(_zeros.size());
        for (int pass = 0; pass < filter.quality; ++pass) {
            if (acrossRows)
                blurRows(filter.blurX);
            if (downColumns)
                blurColumnsInBands(filter.blurY);
        }
    }

private:
    void blurRows(double boxWidth)
    {
        for (int top = 0; top < _height; top += BAND) {
            const int rows = std::min(BAND, _height - top);
            float* const band = _values.get() + static_cast<std::ptrdiff_t>(top) * _width;
            transpose(band, _turned.get(), _width, rows);
            blurColumns(_turned.get(), rows, _scratch.get(), rows, rows, _width, boxWidth, _zeros.data(), _sums.data());
            transpose(_scratch.get(), band, rows, _width);
        }
    }

    /// A band's columns are read only by its own blur, so each goes back in place once blurred.
    void blurColumnsInBands(double boxWidth)
    {
        for (int left = 0; left < _width; left += BAND) {
            const int columns = std::min(BAND, _width - left);
            blurColumns(_values.get() + left, _width, _scratch.get(), columns, columns, _height, boxWidth,
                        _zeros.data(), _sums.data());
            for (int y = 0; y < _height; ++y)
                std::copy_n(_scratch.get() + static_cast<std::ptrdiff_t>(y) * columns, columns,
                            _values.get() + static_cast<std::ptrdiff_t>(y) * _width + left);
        }
    }

    int _width;
    int _height;
    std::size_t _size;
    std::unique_ptr<float[]> _values;
    std::unique_ptr<float[]> _scratch;
    std::unique_ptr<float[]> _turned;
    std::vector<float> _zeros;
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
    const auto size = static_cast<std::size_t>(picture.width()) * picture.height();
    for (int shift = 0; shift <= ALPHA_SHIFT; shift += 8) {
        Channel channel(picture, shift);
        channel.blur(filter);
        std::uint32_t* pixels = picture.pixels();
        for (std::size_t i = 0; i < size; ++i)
            pixels[i] = (pixels[i] & ~(0xFFu << shift)) | toByte(channel[i]) << shift;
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

    // Where the silhouette is clear, the shadow shows nowhere, unless a setting is infinite and makes it a NaN.
    const bool clearShowsNothing = std::isfinite(filter.strength) && std::isfinite(filter.alpha);
    // How much of the shadow each opacity of the object lets through.
    std::array<double, 256> uncovered{};
    for (std::size_t opacity = 0; opacity < uncovered.size(); ++opacity)
        uncovered[opacity] = 1 - static_cast<double>(opacity) / 255.0;

    const auto shade = [&](std::uint32_t& pixel, float cast) {
        const double through = uncovered[pixel >> ALPHA_SHIFT];
        // Behind an opaque pixel a finite shadow is multiplied by 0.
        if (through == 0 && clearShowsNothing && std::isfinite(cast))
            return;
        const double shadow = std::min(1.0, cast * filter.strength / 255);
        const double showing = shadow * filter.alpha * through;
        if (showing <= 0)
            return;
        // A finite amount of nothing leaves a channel as it is.
        const bool finite = std::isfinite(showing);
        std::uint32_t blended = 0;
        for (int shift = 0; shift <= ALPHA_SHIFT; shift += 8) {
            const std::uint32_t tint = color >> shift & 0xFF;
            blended |= (tint == 0 && finite ? pixel >> shift & 0xFF : toByte((pixel >> shift & 0xFF) + tint * showing))
                       << shift;
        }
        pixel = blended;
    };

    const int width = picture.width();
    const int height = picture.height();
    // The pixels whose silhouette lies inside the picture: x - offsetX within [0, width).
    const auto from = static_cast<int>(std::clamp<std::int64_t>(offsetX, 0, width));
    const auto to = static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(width) + offsetX, 0, width));
    for (int y = 0; y < height; ++y) {
        std::uint32_t* const line = picture.row(y);
        const std::int64_t sourceY = static_cast<std::int64_t>(y) - offsetY;
        const bool inside = sourceY >= 0 && sourceY < height && from < to;
        if (!clearShowsNothing) {
            for (int x = 0; x < width; ++x) {
                if (!inside || x < from || x >= to)
                    shade(line[x], 0);
            }
        }
        if (!inside)
            continue;
        const float* const cast = silhouette.row(static_cast<int>(sourceY));
        for (int x = from; x < to; ++x) {
            const float value = cast[x - offsetX];
            if (value != 0 || !clearShowsNothing)
                shade(line[x], value);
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

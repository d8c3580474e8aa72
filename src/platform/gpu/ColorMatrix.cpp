/*
 * Builds recolourings as three rows of channel shares plus an offset, with a separate opacity, and
 * chains them by matrix multiplication. Saturation and tint share one helper that blends the
 * identity with a brightness matrix. Alpha has no row of its own, so it can only be scaled.
 */
#include "platform/gpu/ColorMatrix.h"

#include <algorithm>

namespace mq::gpu {

namespace {

/// How much red, green and blue each add to a pixel's brightness.
constexpr std::array<double, 3> LUMA{0.299, 0.587, 0.114};

/// Moves each channel by `amount` towards the pixel's brightness times that channel of `rgb`.
ColorMatrix towardsBrightness(std::uint32_t rgb, double amount)
{
    ColorMatrix matrix;
    for (std::size_t row = 0; row < 3; ++row) {
        // The top byte of `rgb` is ignored. For 0xFF8000 and an amount of 0.5, green's share is
        // 0.5 * 128 / 255, about 0.251, and its diagonal entry 0.251 * 0.587 + 0.5, about 0.647.
        const double share = amount * (rgb >> (16 - 8 * row) & 0xFF) / 255;
        for (std::size_t column = 0; column < 3; ++column)
            matrix.rows[row][column] = static_cast<float>(share * LUMA[column] + (row == column ? 1 - amount : 0));
    }
    return matrix;
}

} // namespace

ColorMatrix ColorMatrix::fromTransform(const ColorTransform& transform)
{
    ColorMatrix matrix;
    const auto setChannel = [&](std::size_t channel, double multiplier, double offset) {
        matrix.rows[channel][channel] = static_cast<float>(multiplier);
        matrix.rows[channel][3] = static_cast<float>(offset / 255);
    };
    setChannel(0, transform.redMultiplier, transform.redOffset);
    setChannel(1, transform.greenMultiplier, transform.greenOffset);
    setChannel(2, transform.blueMultiplier, transform.blueOffset);
    // The alpha offset is folded into the factor, which is exact for opaque pixels: 0.5 with an
    // offset of 51 gives 0.7.
    matrix.opacity = static_cast<float>(std::clamp(transform.alphaMultiplier + transform.alphaOffset / 255, 0.0, 1.0));
    return matrix;
}

ColorMatrix ColorMatrix::saturation(double amount)
{
    // The weights add up to 1, so greys stay as they are at any amount; positive amounts push
    // channels away from the brightness.
    return towardsBrightness(0xFFFFFF, -amount);
}

ColorMatrix ColorMatrix::tint(std::uint32_t rgb, double amount)
{
    return towardsBrightness(rgb, amount);
}

ColorMatrix ColorMatrix::then(const ColorMatrix& next) const
{
    ColorMatrix both{.opacity = opacity * next.opacity};
    for (std::size_t row = 0; row < 3; ++row) {
        const auto& shares = next.rows[row];
        for (std::size_t column = 0; column < 4; ++column)
            both.rows[row][column] =
                shares[0] * rows[0][column] + shares[1] * rows[1][column] + shares[2] * rows[2][column];
        // The offset of `next` is added unscaled, after its shares have scaled ours: an offset of
        // 0.2, then half plus 0.1, gives 0.2; the reverse order gives 0.3.
        both.rows[row][3] += shares[3];
    }
    return both;
}

} // namespace mq::gpu

#pragma once

#include <array>
#include <cstdint>

namespace mq::gpu {

/// Each channel times its multiplier plus its offset; offsets are in channel units, 0 to 255.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    bool operator==(const ColorTransform&) const = default;
};

/// A recolouring in which every channel is a mix of all three. What is transparent stays transparent.
///
///     layer->setFilter(ColorMatrix::saturation(-1).then(ColorMatrix::tint(0x000000, 0.4)));
struct ColorMatrix {
    /// Red, green and blue, each as the shares of red, green and blue and an offset (1 is a full channel).
    std::array<std::array<float, 4>, 3> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
    float opacity = 1;

    static ColorMatrix fromTransform(const ColorTransform& transform);
    /// -1 is grey, 0 changes nothing.
    static ColorMatrix saturation(double amount);
    /// Mixes in that much of the colour, as bright as the pixel is.
    static ColorMatrix tint(std::uint32_t rgb, double amount);

    /// This recolouring followed by `next`.
    ColorMatrix then(const ColorMatrix& next) const;

    bool operator==(const ColorMatrix&) const = default;
};

} // namespace mq::gpu

#pragma once

#include "platform/gpu/ColorMatrix.h"

#include <optional>
#include <string_view>

namespace mq::game {

/// The tints of a unit: the flash of a hit in its team's colour, and the highlight.
class ColorCalculator {
public:
    /// The multiplier of the other channels, and the offset of the team's, at the start of a flash.
    static constexpr double COLOR_M = 0.5;
    static constexpr double COLOR_O = 250;

    void load(std::string_view color, int duration);
    /// The flash that many milliseconds after the hit; none once it is over.
    std::optional<gpu::ColorTransform> getTransform(int elapsed) const;
    static gpu::ColorTransform getHighlightTransform();

private:
    bool _isRed = false;
    int _duration = 0;
};

} // namespace mq::game

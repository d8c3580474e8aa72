#pragma once

#include "platform/runtime/Runtime.h"

#include <cmath>
#include <numbers>

namespace mq::game {

/// The blinking of what an administrator points at. It runs on real time, whatever the battle's speed.
struct SelectionPulse {
    /// Milliseconds.
    double period;
    double lowestAlpha;

    double alpha(bool isSelected) const
    {
        if (!isSelected)
            return 1;
        const double wave = std::sin(2 * std::numbers::pi * static_cast<double>(runtime::getTimer()) / period);
        return std::lerp(lowestAlpha, 1.0, (wave + 1) / 2);
    }
};

} // namespace mq::game

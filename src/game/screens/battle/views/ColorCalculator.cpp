/*
 * Works out the colour transform of a hit flash from the time elapsed, keeping just the team and
 * the duration between calls. Any colour other than COLOR_RED counts as blue.
 */
#include "game/screens/battle/views/ColorCalculator.h"

#include "game/lib/AssetLibrary.h"

namespace mq::game {

void ColorCalculator::load(std::string_view color, int duration)
{
    _isRed = color == AssetLibItem::COLOR_RED;
    _duration = duration;
}

std::optional<gpu::ColorTransform> ColorCalculator::getTransform(int elapsed) const
{
    if (elapsed > _duration)
        return std::nullopt;
    // Without the cast this would be integer division. At 50 of 200 ms, `faded` is 0.25, the
    // multiplier 0.625 and the offset 187.5; at 200 they reach 1 and 0, which changes nothing.
    const double faded = static_cast<double>(elapsed) / _duration;
    const double multiplier = COLOR_M + (1 - COLOR_M) * faded;
    const double offset = COLOR_O * (1 - faded);
    if (_isRed)
        return gpu::ColorTransform{.greenMultiplier = multiplier, .blueMultiplier = multiplier, .redOffset = offset};
    return gpu::ColorTransform{.redMultiplier = multiplier, .greenMultiplier = multiplier, .blueOffset = offset};
}

gpu::ColorTransform ColorCalculator::getHighlightTransform()
{
    constexpr double BRIGHTENING = 100;
    return {.redOffset = BRIGHTENING, .greenOffset = BRIGHTENING, .blueOffset = BRIGHTENING};
}

} // namespace mq::game

/*
 * Turns a share of the time into a share of the way by closed formulas, without any state.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace mq::tween {

namespace {

double backIn(double progress, double overshoot)
{
    // Negative while progress is below overshoot / (overshoot + 1): an overshoot of 1.70158 gives
    // about -0.088 at 0.5.
    return progress * progress * ((overshoot + 1) * progress - overshoot);
}

} // namespace

double applyEase(Ease ease, double progress, double overshoot)
{
    if (progress <= 0)
        return 0;
    if (progress >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::QuadIn:
        return progress * progress;
    case Ease::QuadOut:
        return progress * (2 - progress);
    case Ease::SineOut:
        return std::sin(progress * std::numbers::pi / 2);
    case Ease::SineInOut:
        return (1 - std::cos(progress * std::numbers::pi)) / 2;
    case Ease::BackIn:
        return backIn(progress, overshoot);
    case Ease::BackOut:
        // BackIn mirrored in time and value, so it rises above 1 before settling there.
        return 1 - backIn(1 - progress, overshoot);
    }
    return progress;
}

} // namespace mq::tween

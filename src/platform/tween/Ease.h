#pragma once

namespace mq::tween {

enum class Ease { Linear, QuadIn, QuadOut, SineOut, SineInOut, BackIn, BackOut };

inline constexpr Ease DEFAULT_EASE = Ease::QuadOut;
/// Makes a back ease pass its end by a tenth.
inline constexpr double DEFAULT_OVERSHOOT = 1.70158;

/// The share of the way covered after that share of the time; exactly 0 at 0 and exactly 1 at 1.
double applyEase(Ease ease, double progress, double overshoot = DEFAULT_OVERSHOOT);

} // namespace mq::tween

#pragma once

#include "platform/gpu/DisplayObject.h"
#include "platform/tween/Ease.h"

#include <optional>

namespace mq::tween {
class Timeline;
}

namespace mq::game {

/// Where a transition takes one piece of a screen, relative to where the piece stands when the motion is built. A
/// motion changes only what its pose names: `{.dy = 325, .alpha = 0}` leaves x and scale as they are.
struct Pose {
    /// Added to the laid-out position.
    std::optional<double> dx;
    std::optional<double> dy;
    /// Both axes.
    std::optional<double> scale;
    /// Flattens or stretches a piece on its own.
    std::optional<double> scaleY;
    std::optional<double> alpha;
};

/// A motion from where the piece stands (or where an earlier motion of the timeline leaves it) to `pose`, which is
/// worked out from the piece's present place. An absent piece gets no motion, so that a screen without it still
/// completes its transition.
void moveTo(tween::Timeline& timeline, const Ref<gpu::DisplayObject>& piece, double seconds, double position,
            const Pose& pose, tween::Ease ease = tween::Ease::Linear);
/// Puts the piece at `pose` at once and moves it back to where it stands now.
void moveFrom(tween::Timeline& timeline, const Ref<gpu::DisplayObject>& piece, double seconds, double position,
              const Pose& pose, tween::Ease ease = tween::Ease::Linear);
/// Puts the piece at `from` at once and moves it to `to`, both worked out from where it stands now. Since the piece
/// then stands elsewhere, a later motion of the same piece is built before this one.
void moveBetween(tween::Timeline& timeline, const Ref<gpu::DisplayObject>& piece, double seconds, double position,
                 const Pose& from, const Pose& to, tween::Ease ease = tween::Ease::Linear);

} // namespace mq::game

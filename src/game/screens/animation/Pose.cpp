/*
 * Turns poses, whose positions are offsets, into the absolute values that timeline tweens take.
 * The piece's place is read when a motion is built, not when it plays, so layout has to come first
 * and the order of building matters.
 */
#include "game/screens/animation/Pose.h"

#include "platform/tween/Timeline.h"

namespace mq::game {

namespace {

// Serves both directions: the builder decides whether the values are the end or the start of the
// motion. A piece at y 100 with dy 325 gets 425. An offset of 0 still makes a tween that holds the
// present value, while an unset one makes none.
template <class Builder> void addPose(Builder builder, const gpu::DisplayObject& piece, const Pose& pose)
{
    if (pose.dx)
        builder.x(piece.x() + *pose.dx);
    if (pose.dy)
        builder.y(piece.y() + *pose.dy);
    if (pose.scale)
        builder.scale(*pose.scale);
    if (pose.scaleY)
        builder.scaleY(*pose.scaleY);
    if (pose.alpha)
        builder.alpha(*pose.alpha);
}

} // namespace

void moveTo(tween::Timeline& timeline, const Ref<gpu::DisplayObject>& piece, double seconds, double position,
            const Pose& pose, tween::Ease ease)
{
    if (piece)
        addPose(timeline.to(piece, seconds, position).ease(ease), *piece, pose);
}

void moveFrom(tween::Timeline& timeline, const Ref<gpu::DisplayObject>& piece, double seconds, double position,
              const Pose& pose, tween::Ease ease)
{
    if (piece)
        addPose(timeline.from(piece, seconds, position).ease(ease), *piece, pose);
}

void moveBetween(tween::Timeline& timeline, const Ref<gpu::DisplayObject>& piece, double seconds, double position,
                 const Pose& from, const Pose& to, tween::Ease ease)
{
    if (!piece)
        return;
    // A property that only one of the poses names keeps its present value at the other end.
    auto builder = timeline.to(piece, seconds, position).ease(ease);
    // With x at 100, a `from` of dx 64 and no dx in `to`, x runs from 164 to 100.
    if (from.dx || to.dx)
        builder.x(piece->x() + from.dx.value_or(0), piece->x() + to.dx.value_or(0));
    if (from.dy || to.dy)
        builder.y(piece->y() + from.dy.value_or(0), piece->y() + to.dy.value_or(0));
    // Scale and alpha are absolute, so the fallback is the piece's present value rather than 0.
    if (from.scale || to.scale)
        builder.scale(from.scale.value_or(piece->scale()), to.scale.value_or(piece->scale()));
    if (from.scaleY || to.scaleY)
        builder.scaleY(from.scaleY.value_or(piece->scaleY()), to.scaleY.value_or(piece->scaleY()));
    if (from.alpha || to.alpha)
        builder.alpha(from.alpha.value_or(piece->alpha()), to.alpha.value_or(piece->alpha()));
}

} // namespace mq::game

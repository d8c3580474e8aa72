/*
 * Holds the small shared steps for running one-shot effects and for turning directions and unit
 * kinds into angles and offsets on a screen whose y axis points down.
 */
#include "game/screens/battle/animations/Clips.h"

#include <numbers>

namespace mq::game {

void playOnceAndHide(const Ref<display::MultiAtlasMC>& clip, double startTime)
{
    clip->setVisible(true);
    // Every shot's impact comes through here, and a closure would be an allocation for each.
    clip->setupPlayback(EFFECT_LABEL, startTime, {clip, &display::MultiAtlasMC::hide});
}

void advanceIfVisible(display::MultiAtlasMC& clip, int elapsed)
{
    if (clip.visible())
        clip.advanceTime(elapsed);
}

void advance(display::StarMC& clip, double elapsed)
{
    // This player counts in seconds: 500 ms becomes 0.5.
    clip.advanceTime(elapsed / 1000);
}

double angleOf(Point vector)
{
    return std::atan2(vector.y, vector.x);
}

Point polar(double length, double angle)
{
    return {length * std::cos(angle), length * std::sin(angle)};
}

void pointAlong(gpu::DisplayObject& clip, Point direction)
{
    // Art drawn pointing up needs a quarter turn to point right, where the angle is 0; a zero
    // vector would otherwise count as right.
    if (direction != Point{})
        clip.setRotation(angleOf(direction) + std::numbers::pi / 2);
}

Point firePointOffset(const battle::UnitLibItem& kind)
{
    return {kind.firePoint.dx, kind.firePoint.dy};
}

Point bodyOffset(const battle::UnitLibItem& kind)
{
    // A height that is not a number puts the aim at the unit's feet.
    return {0, std::isnan(kind.animationHeight) ? 0 : -kind.animationHeight};
}

} // namespace mq::game

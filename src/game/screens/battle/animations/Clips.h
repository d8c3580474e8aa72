#pragma once

#include "frameworks/gpu/MultiAtlasMC.h"
#include "frameworks/skeletal/StarMC.h"
#include "game/logicServer/lib/UnitLibrary.h"

namespace mq::game {

// What the battle's animations do alike with their clips. Times are milliseconds, angles radians on screen.

/// The one label of an effect's armature.
inline constexpr std::string_view EFFECT_LABEL = "ani1";

/// Shows the effect for one loop; it is over when the clip is no longer visible.
void playOnceAndHide(const Ref<display::MultiAtlasMC>& clip, double startTime = 0);
void advanceIfVisible(display::MultiAtlasMC& clip, int elapsed);
void advance(display::StarMC& clip, double elapsed);

double angleOf(Point vector);
Point polar(double length, double angle);
/// Turns something that is drawn pointing up; without a direction it stays as it is.
void pointAlong(gpu::DisplayObject& clip, Point direction);

/// From a unit's place on screen to its muzzle.
Point firePointOffset(const battle::UnitLibItem& kind);
/// From a unit's place on screen up to where shots aim.
Point bodyOffset(const battle::UnitLibItem& kind);

} // namespace mq::game

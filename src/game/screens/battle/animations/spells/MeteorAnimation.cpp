#include "game/screens/battle/animations/spells/MeteorAnimation.h"

#include "util/MathUtil.h"

namespace mq::game {

namespace {

/// The length of the bend, as a share of the way.
constexpr double MAX_DURING_DIFFLECTION = 0.07;
/// It sets off this many milliseconds before the battle's own flight.
constexpr double HEAD_START = 1000;

/// Thrown up the screen, a flat shot arcs high and a steep one hardly at all.
double bendShare(Point way)
{
    if (way.x == 0 || way.y >= 0)
        return MAX_DURING_DIFFLECTION;
    const double elevationDegrees = angleOf({std::abs(way.x), -way.y}) / MathUtil::degToRad(1);
    return 0.5 - 0.006 * elevationDegrees;
}

} // namespace

void MeteorAnimation::throwAt(const Strike& strike)
{
    const Point start = toView(strike.tower) + strike.muzzle;
    const Point end = toView(strike.target);
    const Point way = end - start;
    const double turn = way.x == 0 ? 0 : std::copysign(1, -way.x);
    const Point bend = FlightPath::bendPoint(start, end, start + way * 0.5, way.length() * bendShare(way), turn);

    const int impact = trunc32(strike.time);
    const auto path = create<FlightPath>(trunc32(impact - strike.flightTime - HEAD_START), impact, start, bend, end);
    path->addSwell(_meteorItem->ballMC->display());
    _meteorItem->load(path);

    addToLayer(renderInfo->topLayer, _meteorItem->ballMC->display());
    addToLayer(renderInfo->topLayer, _meteorItem->explotionMC);
    addToLayer(renderInfo->topLayer, _meteorItem->tail);
    addToLayer(renderInfo->topLayer, _meteorItem->flashMC);
    addToLayer(renderInfo->groundLayer, _meteorItem->craterMC);
}

} // namespace mq::game

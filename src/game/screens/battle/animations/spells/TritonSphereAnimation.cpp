/*
 * Gives the single shell a path that is shifted whole, not shortened: a strike at 1000 with a
 * flight time of 300 launches at 640 and lands at 940.
 */
#include "game/screens/battle/animations/spells/TritonSphereAnimation.h"

namespace mq::game {

void TritonSphereAnimation::throwAt(const Strike& strike)
{
    constexpr double LANDING_LEAD = 60;
    const double impact = strike.time - LANDING_LEAD;
    const auto path = create<FlightPath>(trunc32(impact - strike.flightTime), trunc32(impact),
                                         toView(strike.tower) + strike.muzzle, toView(strike.target));
    path->addSwell(_shell->headMC()->display());
    _shell->load(path);
    addToLayer(renderInfo->topLayer, _shell);
}

} // namespace mq::game

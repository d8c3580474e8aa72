#include "game/screens/battle/animations/spells/MissilesAnimation.h"

#include "util/MathUtil.h"

namespace mq::game {

namespace {

/// The length of a bend, as a share of the way.
constexpr double MIN_DURING_DIFFLECTION = 0.05;
constexpr double MAX_DURING_DIFFLECTION = 0.2;
/// How far from the strike a shell may land, in seconds.
constexpr double IMPACT_SPREAD = 0.2;

} // namespace

void MissilesAnimation::throwAt(const Strike& strike)
{
    _random = {.seed = static_cast<double>(unitId)};
    _turnedRight = _turnedLeft = 0;
    // The volley leaves from as far below the tower's foot as its top is above.
    const std::vector<Point> starts = getRandomCoords(0, strike.tower, {strike.muzzle.x, -strike.muzzle.y});
    const std::vector<Point> ends = getRandomCoords(strike.radius, strike.target);

    // The shells leave in pairs, spread over one second.
    const double pairs = std::ceil(static_cast<double>(_shells.size()) / 2);
    for (std::size_t i = 0; i < _shells.size(); ++i) {
        const double pair = std::floor(static_cast<double>(i) / 2);
        const int impact = trunc32(strike.time + _random.getNumberFromVariety(-IMPACT_SPREAD, IMPACT_SPREAD) * 1000);
        const double stagger = _random.getNumberFromVariety(pair / pairs, (pair + 1) / pairs) * 1000;
        const int launch = trunc32(impact - strike.flightTime - stagger);
        _shells[i]->load(create<FlightPath>(launch, impact, starts[i], drawBend(starts[i], ends[i]), ends[i]));
        addToLayer(renderInfo->topLayer, _shells[i]);
    }
}

/// One view point for each shell, each in its own sector of the circle.
std::vector<Point> MissilesAnimation::getRandomCoords(double radius, const battle::Dot& centre, Point shift)
{
    constexpr double NEAREST = 0.1;
    const double sector = 360 / static_cast<double>(_shells.size());
    std::vector<Point> points;
    for (int i = 0; i < std::ssize(_shells); ++i) {
        const double degrees = _random.getNumberFromVariety(i * sector, (i + 1) * sector);
        const double distance = _random.getNumberFromVariety(NEAREST, radius);
        const Point offset = polar(distance, MathUtil::degToRad(degrees));
        points.push_back(toView(centre.add({offset.x, offset.y})) + shift);
    }
    return points;
}

/// A bend within the first half of the way.
Point MissilesAnimation::drawBend(Point start, Point end)
{
    const Point way = end - start;
    const int twelfths = trunc32(_random.getNumberFromVariety(1, 6));
    const double length =
        _random.getNumberFromVariety(way.length() * MIN_DURING_DIFFLECTION, way.length() * MAX_DURING_DIFFLECTION);
    return FlightPath::bendPoint(start, end, start + way * (twelfths / 12.0), length, drawTurn());
}

/// One radian to either side; neither side gets more than half of the shells.
double MissilesAnimation::drawTurn()
{
    const bool turnsRight = _random.getBool() ? 2 * _turnedRight < _shells.size() : 2 * _turnedLeft >= _shells.size();
    ++(turnsRight ? _turnedRight : _turnedLeft);
    return turnsRight ? 1 : -1;
}

void MissilesAnimation::updateFlight(int elapsed, double gameTime)
{
    for (const Ref<MisslesAnimationShellItem>& shell : _shells)
        shell->update(elapsed, gameTime);
}

bool MissilesAnimation::hasPlayedOut() const
{
    return std::ranges::all_of(_shells, [](const auto& shell) { return shell->explotionDone(); });
}

} // namespace mq::game

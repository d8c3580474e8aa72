#pragma once

#include "game/screens/battle/animations/spells/DistantStrikeAnimation.h"
#include "game/screens/battle/animations/spells/MisslesAnimationShellItem.h"

namespace mq::game {

/// A volley of shells, each on a bent path of its own. The pattern is drawn from the spell unit's id, so that both
/// players and every replay see the same one; the order of the draws therefore matters.
class MissilesAnimation final : public DistantStrikeAnimation {
public:
    explicit MissilesAnimation(std::vector<Ref<MisslesAnimationShellItem>> shells) : _shells(std::move(shells)) {}

private:
    void throwAt(const Strike& strike) override;
    void updateFlight(int elapsed, double gameTime) override;
    bool hasPlayedOut() const override;

    std::vector<Point> getRandomCoords(double radius, const battle::Dot& centre, Point shift = {});
    Point drawBend(Point start, Point end);
    double drawTurn();

    std::vector<Ref<MisslesAnimationShellItem>> _shells;
    battle::RandomInstance _random;
    std::size_t _turnedRight = 0;
    std::size_t _turnedLeft = 0;
};

} // namespace mq::game

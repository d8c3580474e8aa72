#pragma once

#include "game/screens/battle/animations/boss/BossEffect.h"

namespace mq::game {

/// What the two effects of the unit punishment share: the ability's events, and lines to the boss's main tower.
class PunishmentEffect : public BossEffect {
public:
    using BossEffect::BossEffect;

    void update(const battle::GameState& state) final;

protected:
    /// The boss counts its opponent's troops.
    virtual void onCharge(const std::string& /*bossId*/, const battle::GameState&) {}
    virtual void onStrike(const std::string& bossId, const battle::UnitList& victims) = 0;

    /// The top of the boss's main tower; none once that has fallen.
    std::optional<Point> towerPoint(const std::string& bossId) const;
    /// Turns a line that is drawn along y to run from the tower to its other end, and gives the scale that spans them.
    static double layAlong(gpu::DisplayObject& line, Point fromTower);

private:
    /// Event ids grow for the whole process, so this holds from one battle to the next.
    double _lastId = -1;
};

} // namespace mq::game

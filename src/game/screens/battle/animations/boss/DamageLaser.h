#pragma once

#include "game/screens/battle/animations/boss/PunishmentEffect.h"

namespace mq::game {

/// The punishment's strike: a laser from the boss's tower to each victim, and a star on each.
class DamageLaser final : public PunishmentEffect {
public:
    using PunishmentEffect::PunishmentEffect;

private:
    void onStrike(const std::string& bossId, const battle::UnitList& victims) override;
    Point aimPoint(const battle::Unit& victim) const;
};

} // namespace mq::game

#pragma once

#include "game/screens/battle/animations/boss/PunishmentEffect.h"

namespace mq::game {

/// The punishment's charge: energy flows from each enemy troop into a ring at the boss's tower, which the strike lets
/// go.
class EnergyLaser final : public PunishmentEffect {
public:
    EnergyLaser(Ref<gpu::Sprite> layer, Ref<gpu::Sprite> topLayer, Ref<RenderInfo> renderInfo)
        : PunishmentEffect(std::move(layer), std::move(renderInfo)), _topLayer(std::move(topLayer))
    {
    }

    void clear() override;

private:
    struct Line {
        /// Gone once it has played.
        Weak<display::TBFastArmature> clip;
        Ref<battle::Unit> unit;
    };

    void onCharge(const std::string& bossId, const battle::GameState& state) override;
    void onStrike(const std::string& bossId, const battle::UnitList& victims) override;
    void scheduleLines();
    void startLine(const Line& line);
    const Clip& ring();

    Ref<gpu::Sprite> _topLayer;
    std::optional<Point> _mainPoint;
    std::vector<Line> _lines;
    Clip _ring;
};

} // namespace mq::game

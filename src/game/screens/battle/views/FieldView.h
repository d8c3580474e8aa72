#pragma once

#include "game/screens/battle/views/CachedViewController.h"

namespace mq::game {

class BossEffect;
class ProjectileView;
class SpawnView;
class SplashView;
class UnitView;

/// Draws all that lives on the arena: units and buildings, shots, splashes, deploy flashes and the bosses' abilities.
class FieldView final : public gpu::Sprite {
public:
    /// Also puts its layers into the record.
    void load(const Ref<RenderInfo>& info);
    void renderState(const battle::WorldState& state);
    void clear();
    /// Apart from clear(), because these effects run in real time and play on through a rollback.
    void clearBossEffects();
    /// Empty for a unit that is not on show.
    Ref<UnitView> getUnitView(const battle::Unit& unit) const;

private:
    void init() override;
    Ref<gpu::Sprite> addLayer(std::string layerName);
    /// Held until the next call.
    const battle::UnitList& unitsByDepth(const battle::GameState& gameState);

    Ref<RenderInfo> _renderInfo;

    Ref<gpu::Sprite> _groundLayer;
    Ref<gpu::Sprite> _splashLayer;
    Ref<gpu::Sprite> _unitLayer;
    Ref<gpu::Sprite> _projectileLayer;
    Ref<gpu::Sprite> _projectileLayerTop;
    Ref<gpu::Sprite> _spawnLayer;
    Ref<gpu::Sprite> _topLayer;

    Ref<CachedViewController<UnitView>> _units;
    Ref<CachedViewController<SpawnView>> _spawns;
    Ref<CachedViewController<ProjectileView>> _projectiles;
    Ref<CachedViewController<SplashView>> _splashes;
    std::vector<Ref<BossEffect>> _bossEffects;

    /// Where a unit stands in the drawing order; `index` is its place in the state, which settles ties as a stable
    /// sort would.
    struct Depth {
        bool isFlying;
        double y;
        std::uint32_t index;
    };

    /// Kept from frame to frame for their memory only.
    std::vector<Depth> _depths;
    std::vector<const Ref<battle::Unit>*> _inStateOrder;
    battle::UnitList _byDepth;
};

} // namespace mq::game

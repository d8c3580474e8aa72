#include "game/screens/battle/views/FieldView.h"

#include "game/screens/battle/animations/boss/DamageLaser.h"
#include "game/screens/battle/animations/boss/EnergyLaser.h"
#include "game/screens/battle/animations/boss/MeteoraRain.h"
#include "game/screens/battle/views/ProjectileView.h"
#include "game/screens/battle/views/SpawnView.h"
#include "game/screens/battle/views/SplashView.h"
#include "game/screens/battle/views/UnitView.h"

namespace mq::game {

void FieldView::init()
{
    _groundLayer = addLayer("groundLayer");
    _splashLayer = addLayer("splashLayer");
    _unitLayer = addLayer("unitLayer");
    _projectileLayer = addLayer("projectileLayer");
    _projectileLayerTop = addLayer("projectileLayerTop");
    _spawnLayer = addLayer("spawnLayer");
    _topLayer = addLayer("topLayer");
}

Ref<gpu::Sprite> FieldView::addLayer(std::string layerName)
{
    const Ref<gpu::Sprite> layer = addChild(create<gpu::Sprite>());
    layer->setName(std::move(layerName));
    return layer;
}

void FieldView::load(const Ref<RenderInfo>& info)
{
    clear();
    clearBossEffects();
    _renderInfo = info;
    info->projectileLayer = _projectileLayer;
    info->projectileLayerTop = _projectileLayerTop;
    info->groundLayer = _groundLayer;
    info->unitLayer = _unitLayer;
    info->topLayer = _topLayer;

    _units = create<CachedViewController<UnitView>>(_unitLayer, info, true);
    _spawns = create<CachedViewController<SpawnView>>(_spawnLayer, info);
    _projectiles = create<CachedViewController<ProjectileView>>(_projectileLayer, info);
    _splashes = create<CachedViewController<SplashView>>(_splashLayer, info);
    _bossEffects = {create<EnergyLaser>(_projectileLayer, _projectileLayerTop, info),
                    create<DamageLaser>(_projectileLayer, info), create<MeteoraRain>(_projectileLayer, info)};
}

void FieldView::renderState(const battle::WorldState& state)
{
    const battle::GameState& gameState = *state.gameState;
    // The field's views come first in each frame's walk, and the battle's bars after them.
    _renderInfo->reads.begin();
    _units->update(state, unitsByDepth(gameState));
    _byDepth.clear();
    _projectiles->update(state, gameState.projectiles);
    _splashes->update(state, gameState.clientLogger.splashEvents);
    _spawns->update(state, gameState.clientLogger.deployEvents);
    for (const Ref<BossEffect>& effect : _bossEffects)
        effect->update(gameState);
}

void FieldView::clear()
{
    if (!_renderInfo)
        return;
    _units->clear();
    _projectiles->clear();
    _splashes->clear();
    _spawns->clear();
}

void FieldView::clearBossEffects()
{
    for (const Ref<BossEffect>& effect : _bossEffects)
        effect->clear();
}

Ref<UnitView> FieldView::getUnitView(const battle::Unit& unit) const
{
    return _units->getView(unit.id);
}

/// Back to front: all that flies is above the ground, and within each, what is lower on the screen is nearer.
/// Each unit's depth is worked out once, not at each of the sort's comparisons, and the sort moves small records
/// instead of references, in place: a stable sort would take a buffer from the heap in every frame.
const battle::UnitList& FieldView::unitsByDepth(const battle::GameState& gameState)
{
    const battle::GameLogic& logic = *_renderInfo->gameLogic;
    const double down = _renderInfo->viewPort->isFlipped() ? -1 : 1;
    _depths.clear();
    _inStateOrder.clear();
    gameState.forEachUnitAndBuilding([&](const Ref<battle::Unit>& unit) {
        _depths.push_back(
            {logic.libByUnit(*unit).isFlying, unit->y * down, static_cast<std::uint32_t>(_inStateOrder.size())});
        _inStateOrder.push_back(&unit);
    });
    std::ranges::sort(_depths, [](const Depth& first, const Depth& second) {
        if (first.isFlying != second.isFlying)
            return second.isFlying;
        if (first.y != second.y)
            return first.y < second.y;
        return first.index < second.index;
    });
    _byDepth.clear();
    for (const Depth& depth : _depths)
        _byDepth.push_back(*_inStateOrder[depth.index]);
    return _byDepth;
}

} // namespace mq::game

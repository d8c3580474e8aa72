/*
 * Stages a lightning strike as a series of delayed calls, while update advances whichever clips
 * are on show. The first update brings up the cloud; onDeath reads the victims from the battle's
 * log, shows the bolts, and schedules their removal and the start of the explosions. The end of
 * the explosions makes the animation ready to die. Calls made through after are kept in one list,
 * so that clear can cancel those still to come.
 */
#include "game/screens/battle/animations/spells/ChainLightingAnimation.h"

namespace mq::game {

namespace {

/// The length of a bolt as it is drawn, pointing up.
constexpr double MAX_TAIL_WIDTH = 370;
// Victims closer together than this get no bolt between them, but each still gets its explosion.
constexpr double SHORTEST_HOP = 10;
/// The explosions start at this share of the bolt clip.
constexpr double EXPLOSION_START = 0.3;
/// The bolt that finds no victim runs across the sky.
constexpr double FIST_TAIL_ROTATION = 1.5708;
constexpr Point CLOUD_OFFSET{0, -200};
constexpr double CLOUD_STILL_SECONDS = 0.8;

void removeAll(const ChainLightingAnimation::Clips& clips)
{
    for (const Ref<display::MultiAtlasMC>& clip : clips)
        clip->removeFromParent();
}

void advanceShown(const ChainLightingAnimation::Clips& clips, int elapsed)
{
    for (const Ref<display::MultiAtlasMC>& clip : clips) {
        if (clip->parent())
            clip->advanceTime(elapsed);
    }
}

} // namespace

void ChainLightingAnimation::onLoad()
{
    _firstStrike = true;
    _canUpdateCloud = false;
    _isReadyToDie = false;
}

void ChainLightingAnimation::update(const battle::Unit* unit, int elapsed)
{
    // Once the unit is gone the last centre stays in use, and the explosion for an empty victim
    // list needs it.
    if (unit)
        _centre = toView({std::trunc(unit->x), std::trunc(unit->y)});
    // Comes after the centre is set, because the cloud is placed relative to it.
    if (std::exchange(_firstStrike, false))
        showCloud();
    advanceShown(_maxTailsMC, elapsed);
    advanceShown(_maxExplosionsMC, elapsed);
    if (_canUpdateCloud)
        _cloudMC->advanceTime(elapsed);
}

void ChainLightingAnimation::showCloud()
{
    addToLayer(renderInfo->topLayer, _cloudMC);
    _cloudMC->setPosition(_centre + CLOUD_OFFSET);
    // The clip's end clears the flag, so update stops advancing the cloud and it does not start
    // another loop.
    _cloudMC->setupPlayback(EFFECT_LABEL, 0, {this, [this] { _canUpdateCloud = false; }});
    after(CLOUD_STILL_SECONDS, {this, [this] { _canUpdateCloud = true; }});
}

void ChainLightingAnimation::onDeath()
{
    // Must come first: the bolts now and the explosions later both go by this list.
    readTargets();
    showBolts();
    const double boltSeconds = _maxTailsMC.front()->period();
    after(boltSeconds, {this, [this] { removeAll(_maxTailsMC); }});
    // For a bolt clip of 1 second the explosions start after 0.3 seconds, while the bolts are
    // still on show.
    after(boltSeconds * EXPLOSION_START, {this, &ChainLightingAnimation::onExplosionShowStart});
}

void ChainLightingAnimation::readTargets()
{
    _targets = renderInfo->gameState->clientLogger.targetedDamageTargets.value_or(battle::UnitList());
    // Keeps the index of a victim within the bolts. The cut comes before the sort, so with 5
    // victims and 3 bolts the first three in the log stay, wherever they stand.
    _targets.resize(std::min(_targets.size(), _maxTailsMC.size()));
    // Victims at the same height keep their order from the log.
    std::ranges::stable_sort(_targets, {}, [this](const Ref<battle::Unit>& unit) { return toView(*unit).y; });
}

void ChainLightingAnimation::showBolts()
{
    if (_targets.empty()) {
        show(_maxTailsMC.front(), _centre - Point{0, MAX_TAIL_WIDTH});
        _maxTailsMC.front()->setRotation(FIST_TAIL_ROTATION);
        _maxTailsMC.front()->setScaleY(1);
    } else {
        showBolt(0, toView(*_targets.front()), _centre + CLOUD_OFFSET);
    }
    // The cloud covers the end of the first bolt.
    addToLayer(renderInfo->topLayer, _cloudMC);

    // Bolt i runs from victim i - 1 to victim i; bolt 0, from the cloud, is already shown.
    for (std::size_t i = 1; i < _targets.size(); ++i) {
        const Point from = toView(*_targets[i - 1]);
        const Point to = toView(*_targets[i]);
        if ((to - from).length() >= SHORTEST_HOP)
            showBolt(i, from, to);
    }
}

void ChainLightingAnimation::showBolt(std::size_t index, Point from, Point to)
{
    const Ref<display::MultiAtlasMC>& bolt = _maxTailsMC[index];
    show(bolt, from);
    pointAlong(*bolt, to - from);
    // A hop of 185 gives a scale of 0.5, since the bolt is drawn 370 long.
    bolt->setScaleY((to - from).length() / MAX_TAIL_WIDTH);
}

void ChainLightingAnimation::show(const Ref<display::MultiAtlasMC>& clip, Point place)
{
    addToLayer(renderInfo->topLayer, clip);
    clip->setPosition(place);
    clip->setupPlayback(EFFECT_LABEL);
}

void ChainLightingAnimation::onExplosionShowStart()
{
    if (_targets.empty())
        show(_maxExplosionsMC.front(), _centre);
    for (std::size_t i = 0; i < _targets.size(); ++i)
        show(_maxExplosionsMC[i], toView(*_targets[i]));
    // The first explosion's length stands for all of them, as they start together.
    after(_maxExplosionsMC.front()->period(), {this, &ChainLightingAnimation::onShowExplosionComplete});
}

void ChainLightingAnimation::onShowExplosionComplete()
{
    removeAll(_maxExplosionsMC);
    _isReadyToDie = true;
}

void ChainLightingAnimation::after(double seconds, const Handler<>& handler)
{
    _pendingCalls.push_back(tween::delayedCall(seconds, handler));
}

void ChainLightingAnimation::clear()
{
    BaseUnitAnimation::clear();
    _targets.clear();
    // A call left alive would still change the clips and flags after the clearing.
    for (tween::DelayedCall& call : std::exchange(_pendingCalls, {}))
        call.kill();
}

} // namespace mq::game

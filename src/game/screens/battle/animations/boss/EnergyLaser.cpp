/*
 * Prepares one hidden line per enemy unit on a charge and starts each at a random moment within
 * half a second. A strike reschedules the lines that still exist and plays the ring's release. The
 * tower's point is kept between the two, so both phases meet at the same place.
 */
#include "game/screens/battle/animations/boss/EnergyLaser.h"

#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/animations/Clips.h"

namespace mq::game {

void EnergyLaser::clear()
{
    PunishmentEffect::clear();
    _lines.clear();
    // A removed clip is disposed, so ring() must build a new one next time.
    _ring.reset();
    _mainPoint.reset();
}

void EnergyLaser::onCharge(const std::string& bossId, const battle::GameState& state)
{
    // If the tower has no point now, the last known one stays in use.
    if (const std::optional<Point> point = towerPoint(bossId))
        _mainPoint = point;
    if (!_mainPoint)
        return;

    for (const Line& line : std::exchange(_lines, {})) {
        // Lines that have played are already gone; only leftovers of the previous charge need
        // removing.
        if (line.clip)
            removeClip(*line.clip.lock());
    }
    for (const Ref<battle::Unit>& unit : state.units) {
        if (unit->owner != bossId && AnimUtil::unitLib(*unit).type != battle::UnitTypeLibrary::NO_TARGET)
            _lines.push_back({addClip("line2", *_layer), unit});
    }
    scheduleLines();
    if (!_lines.empty())
        play(ring());
}

void EnergyLaser::onStrike(const std::string& bossId, const battle::UnitList&)
{
    if (!_mainPoint)
        _mainPoint = towerPoint(bossId);
    if (!_mainPoint)
        return;
    scheduleLines();
    // Hidden rather than removed, because ring() hands out the same clip again for the next
    // charge.
    play(ring(), "1", [](skeletal::Armature& spent) { spent.display()->setVisible(false); });
}

void EnergyLaser::scheduleLines()
{
    constexpr double START_SPREAD_SECONDS = 0.5;
    // Starts still pending from the charge would otherwise run beside the new ones.
    cancelCalls();
    for (const Line& line : _lines) {
        if (!line.clip)
            continue;
        line.clip->display()->setVisible(false);
        callWithin(START_SPREAD_SECONDS, {this, [this, line] { startLine(line); }});
    }
}

void EnergyLaser::startLine(const Line& line)
{
    // The line may have finished and been removed while this call was waiting.
    const Clip clip = line.clip.lock();
    if (!clip || !_mainPoint)
        return;
    playAndRemove(clip);
    gpu::DisplayObject& shown = *clip->display();
    shown.setPosition(toView(*line.unit) + bodyOffset(AnimUtil::unitLib(*line.unit)));
    // The line starts at the unit, and its vector runs from tower to unit: a tower at (100, 50)
    // and a body at (100, 250) give (0, 200). It is set once, so the line does not follow a moving
    // unit.
    shown.setScaleY(layAlong(shown, shown.position() - *_mainPoint));
}

const BossEffect::Clip& EnergyLaser::ring()
{
    if (!_ring)
        _ring = addClip("vfx_2", *_topLayer);
    if (_mainPoint)
        _ring->display()->setPosition(*_mainPoint);
    return _ring;
}

} // namespace mq::game

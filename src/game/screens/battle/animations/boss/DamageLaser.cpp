/*
 * Turns each strike into one-shot clips that remove themselves when they complete, so nothing is
 * remembered between strikes.
 */
#include "game/screens/battle/animations/boss/DamageLaser.h"

#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/animations/Clips.h"

namespace mq::game {

void DamageLaser::onStrike(const std::string& bossId, const battle::UnitList& victims)
{
    const std::optional<Point> tower = towerPoint(bossId);
    // Without a point for the tower the whole strike goes undrawn, stars included.
    if (!tower)
        return;
    for (const Ref<battle::Unit>& victim : victims) {
        const Point aim = aimPoint(*victim);

        const Clip laser = addClip("line", *_layer);
        playAndRemove(laser);
        laser->display()->setPosition(*tower);
        // The factor goes to both axes, whereas EnergyLaser stretches only Y.
        laser->display()->setScale(layAlong(*laser->display(), aim - *tower));

        const Clip star = addClip("vfx_1", *_layer);
        playAndRemove(star);
        star->display()->setPosition(aim);
    }
}

Point DamageLaser::aimPoint(const battle::Unit& victim) const
{
    const battle::UnitLibItem& kind = AnimUtil::unitLib(victim);
    const bool isTower = kind.id == battle::UnitLibrary::MAIN_TOWER || kind.id == battle::UnitLibrary::SIDE_TOWER;
    // Towers are hit at muzzle height, ignoring the muzzle's sideways offset; other kinds use
    // their body height, so 80 gives {0, -80}.
    return toView(victim) + (isTower ? Point{0, kind.firePoint.dy} : bodyOffset(kind));
}

} // namespace mq::game

/*
 * Draws two discs and a ring once in onLoad(), then only switches their visibility from the unit's
 * state in update(). The shapes are never redrawn, so their size stays that of the collision
 * radius at load.
 */
#include "game/screens/battle/animations/FakeUnitAnimation.h"

#include "frameworks/gpu/NativeSprite.h"
#include "game/screens/battle/AnimUtil.h"

namespace mq::game {

namespace {

Ref<display::NativeSprite> collisionDisc(double radius, const ViewPort& viewPort, std::uint32_t color, bool withCross)
{
    const Ref<display::NativeSprite> disc = create<display::NativeSprite>();
    vec::Graphics& graphics = disc->graphics;
    graphics.beginFill(color, 0.5);
    AnimUtil::drawRadius(graphics, radius, viewPort);
    graphics.endFill();
    if (withCross) {
        // The view port converts each axis by its own method, so the arms of the cross can differ
        // in length.
        const int halfWidth = trunc32(viewPort.logicDistanceToViewX(radius));
        const int halfHeight = trunc32(viewPort.logicDistanceToViewY(radius));
        graphics.lineStyle(3, 0x000000);
        graphics.moveTo(-halfWidth, 0);
        graphics.lineTo(halfWidth, 0);
        graphics.moveTo(0, -halfHeight);
        graphics.lineTo(0, halfHeight);
    }
    disc->refresh();
    return disc;
}

Ref<display::NativeSprite> attackRing(double radius, const ViewPort& viewPort)
{
    constexpr double THICKNESS = 6;
    const Ref<display::NativeSprite> ring = create<display::NativeSprite>();
    ring->graphics.lineStyle(THICKNESS, 0xFFFF00, 0.5);
    // A stroke lies half on either side of its path, hence the offset of -3 for a thickness of 6.
    AnimUtil::drawRadius(ring->graphics, radius, viewPort, {}, -THICKNESS / 2);
    ring->refresh();
    return ring;
}

} // namespace

void FakeUnitAnimation::onLoad()
{
    // Later children lie on top, so the ring covers the discs. Nothing here removes earlier
    // shapes, so a second load would stack another set.
    nativeSprite = addChild(collisionDisc(unitLib->collisionRadius, *renderInfo->viewPort, 0x000000, true));
    nativeSprite2 = addChild(collisionDisc(unitLib->collisionRadius, *renderInfo->viewPort, 0x009900, false));
    nativeSprite3 = addChild(attackRing(unitLib->collisionRadius, *renderInfo->viewPort));
    // In the placement preview, where no update() follows, the plain disc is therefore all that
    // shows.
    nativeSprite2->setVisible(false);
    nativeSprite3->setVisible(false);
}

void FakeUnitAnimation::update(const battle::Unit* unit, int)
{
    const Ref<battle::AttackState> attack = AnimUtil::attackState(unit);
    // The unit is dereferenced below without a check of its own, so attackState() has to give
    // nothing for a null unit. Without a state the shapes keep their last look.
    if (!attack)
        return;
    nativeSprite->setVisible(!unit->isHeavy);
    nativeSprite2->setVisible(unit->isHeavy);
    nativeSprite3->setVisible(attack->attackLeft > 0);
}

void FakeUnitAnimation::setColorTransform(const std::optional<gpu::ColorTransform>& transform)
{
    nativeSprite->applyColorTransform(transform);
}

} // namespace mq::game

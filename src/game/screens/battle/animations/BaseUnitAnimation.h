#pragma once

#include "game/screens/battle/RenderInfo.h"

namespace mq::game {

class UnitView;

/// The look of one troop, building or spell. AssetsByUnit hands it out for one unit after another: load(), the calls
/// of each frame, clear(). Times are battle milliseconds.
///
/// In a frame the view calls setDirection(), the notifications, update() and setColorTransform(), in that order.
class BaseUnitAnimation : public gpu::Sprite {
public:
    Ref<RenderInfo> renderInfo;
    int unitId = 0;
    Ref<const battle::UnitLibItem> unitLib;
    /// "blue" or "red".
    std::string color;
    /// Empty in the placement preview.
    Weak<UnitView> view;

    void load(const Ref<UnitView>& unitView, int id, const Ref<const battle::UnitLibItem>& kind,
              const Ref<RenderInfo>& info, std::string_view ownerColor);
    /// After onDeath() it is called with a null unit until the animation is ready to die.
    virtual void update(const battle::Unit* /*unit*/, int /*elapsed*/) {}
    /// A new attack cycle has begun.
    virtual void onAttackStarted() {}
    /// The attack clip is due, and starts that far in so that its hit meets the battle's.
    virtual void onAttackReallyStarted(int /*startOffset*/) {}
    virtual void onDeath() {}
    /// Takes a vector in field units; the unit is null in the placement preview.
    virtual void setDirection(double /*dx*/, double /*dy*/, bool /*flipped*/, const battle::Unit* /*unit*/) {}
    virtual void onStartedMoving() {}
    virtual void onStopped() {}
    /// Drops what belongs to this unit, and takes its clips out of the shared layers.
    virtual void clear() { removeFromLayers(); }
    /// None restores the plain look.
    virtual void setColorTransform(const std::optional<gpu::ColorTransform>&) {}
    virtual bool isReadyToDie() const { return true; }
    /// The attack cycle has just run out.
    virtual void doneAttack() {}
    virtual double getAttackAnimDuration() const { return 0; }
    /// False when it plays a death effect of its own instead of the common one.
    virtual bool isUsualDeathAnim() const { return true; }

protected:
    /// The end of load(): attaches and restarts the clips. In the placement preview no update() follows.
    virtual void onLoad() {}

    /// Empty in the placement preview, and once the unit is gone.
    Ref<battle::Unit> findUnit() const { return renderInfo->gameLogic->getTargetById(unitId); }
    /// Where the unit stands, or last stood, in the field's layers.
    Point viewPosition() const;
    Point toView(const battle::Dot& place) const { return renderInfo->viewPort->dotToPoint(place); }

    /// Shows a clip on top of one of the field's layers, until removeFromLayers().
    void addToLayer(const Ref<gpu::Sprite>& layer, const Ref<gpu::DisplayObject>& clip);
    void removeFromLayers();

private:
    std::vector<Ref<gpu::DisplayObject>> _clipsInLayers;
};

} // namespace mq::game

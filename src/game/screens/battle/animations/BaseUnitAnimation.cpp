/*
 * Hands each unit's data to a subclass through onLoad() and keeps a record of the clips placed in
 * shared layers, so that they can be withdrawn together.
 */
#include "game/screens/battle/animations/BaseUnitAnimation.h"

#include "game/screens/battle/views/UnitView.h"

namespace mq::game {

void BaseUnitAnimation::load(const Ref<UnitView>& unitView, int id, const Ref<const battle::UnitLibItem>& kind,
                             const Ref<RenderInfo>& info, std::string_view ownerColor)
{
    view = unitView;
    unitId = id;
    unitLib = kind;
    renderInfo = info;
    color = ownerColor;
    // Comes last, because overrides read the fields set above.
    onLoad();
}

Point BaseUnitAnimation::viewPosition() const
{
    return view->position();
}

void BaseUnitAnimation::addToLayer(const Ref<gpu::Sprite>& layer, const Ref<gpu::DisplayObject>& clip)
{
    _clipsInLayers.push_back(layer->addChild(clip));
}

void BaseUnitAnimation::removeFromLayers()
{
    // The list is emptied first, so a second call finds nothing left to remove.
    for (const Ref<gpu::DisplayObject>& clip : std::exchange(_clipsInLayers, {}))
        clip->removeFromParent();
}

} // namespace mq::game

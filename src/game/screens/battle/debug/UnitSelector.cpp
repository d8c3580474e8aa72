/*
 * Turns touches into two units of the shared render info: hovering sets the selected one, or
 * clears it when no unit is near, and a press makes the selected one the fixed one. The clipboard
 * is filled on release, not on the press. Outside admin mode touches do nothing.
 */
#include "game/screens/battle/debug/UnitSelector.h"

#include "app/AppSYS.h"
#include "game/lib/AdaptedLibraries.h"
#include "platform/core/Json.h"
#include "platform/runtime/Stage.h"
#include "util/ClipboardUtil.h"

namespace mq::game {

UnitSelector::UnitSelector(Ref<RenderInfo> renderInfo, Ref<gpu::Sprite> arenaLayer)
    : _renderInfo(std::move(renderInfo)), _arenaLayer(std::move(arenaLayer))
{
}

void UnitSelector::setOn(bool on)
{
    _isOn = on;
    if (!on)
        _renderInfo->selectedObject = _renderInfo->fixedObject = nullptr;
}

void UnitSelector::onTouch(const gpu::TouchEvent& event)
{
    if (!AppSYS::adminMode)
        return;
    const gpu::Touch* hover = event.getTouch(event.currentTarget, gpu::TouchPhase::Hover);
    if (hover && _isOn && _renderInfo->state)
        _renderInfo->selectedObject =
            unitNear(_renderInfo->viewPort->pointToDot(hover->getLocation(_arenaLayer.get())));

    // Needs no test of the mode, because switching it off has cleared the selection.
    if (_renderInfo->selectedObject && event.getTouch(event.currentTarget, gpu::TouchPhase::Began)) {
        _renderInfo->fixedObject = _renderInfo->selectedObject;
        runtime::Stage::instance().onMouseUp.addOnce({this, &UnitSelector::copySelection});
    }
}

Ref<battle::Unit> UnitSelector::unitNear(const battle::Dot& place) const
{
    constexpr double REACH = 1.5;
    Ref<battle::Unit> nearest;
    // The reach is the first distance to beat: of units at 1.6, 1.2 and 0.7 the last wins, and one
    // at exactly 1.5 is not taken.
    double distance = REACH;
    _renderInfo->gameState->forEachUnitAndBuilding([&](const Ref<battle::Unit>& unit) {
        if (unit->distanceTo(place) < distance) {
            distance = unit->distanceTo(place);
            nearest = unit;
        }
    });
    return nearest;
}

void UnitSelector::copySelection()
{
    constexpr int INDENT = 4;
    // Read at the release, by which time the selection may have changed or gone.
    if (const Ref<battle::Unit>& unit = _renderInfo->selectedObject) {
        const battle::UnitLibItem& kind = UnitAdaptedLibrary::instance()->require(unit->libId);
        ClipboardUtil::setText(toJson(unit->toJSON(), INDENT) + "\n\n" + toJson(kind.data, INDENT));
    }
}

} // namespace mq::game

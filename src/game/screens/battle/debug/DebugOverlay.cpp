/*
 * Redraws a debug layer from the render info that load() hands over. renderState() counts the
 * states and decides which of them are worth a redraw; forceRender() clears the graphics and draws
 * everything anew, the targets last so that the arrows lie over the grid. The two switches are
 * static and so hold for every overlay.
 */
#include "game/screens/battle/debug/DebugOverlay.h"

#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/RenderInfo.h"
#include "game/utils/Arrow.h"

#include <numbers>

namespace mq::game {

void DebugOverlay::init()
{
    NativeSprite::init();
    if (RenderInfo::releaseProfile)
        disable = true;
}

void DebugOverlay::renderState()
{
    ++_stateCount;
    setVisible(!disable);
    // The count is raised first, so the very first state draws, then the 41st and the 81st. With
    // freq on, states 2, 3, 5 and 6 draw too, while 4 and 7 do not.
    if (!disable && (_stateCount % 40 == 1 || (freq && _stateCount % 3 != 1)))
        forceRender();
}

void DebugOverlay::forceRender()
{
    // A direct call does not look at `disable`, so the profile is tested here as well.
    if (RenderInfo::releaseProfile)
        return;
    graphics.clear();
    if (_renderInfo->gameLogic)
        drawObstacles();
    drawGrid();
    drawTargets();
    refresh();
}

void DebugOverlay::drawObstacles()
{
    for (const battle::Obstacle& obstacle : _renderInfo->gameLogic->field.obstacles) {
        const Rectangle box = _renderInfo->viewPort->rectToRectangle(obstacle.polygon);
        graphics.beginFill(0x000000, 0.3);
        graphics.drawRect(box.x, box.y, box.width, box.height);
        graphics.endFill();
    }
}

void DebugOverlay::drawGrid()
{
    const Ref<battle::FieldLibItem> layout = battle::FieldLibrary::defaultField();
    const Rectangle field = _renderInfo->viewPort->rectToRectangle({0, 0, layout->sizeX, layout->sizeY});
    graphics.lineStyle(1, 0x000000, 0.3);
    // The two edges and the middle; with the horizontals below they split the field into quarters.
    for (const double x : {field.x, field.center().x, field.right()}) {
        graphics.moveTo(x, field.y);
        graphics.lineTo(x, field.bottom());
    }
    for (const double y : {field.y, field.center().y, field.bottom()}) {
        graphics.moveTo(field.x, y);
        graphics.lineTo(field.right(), y);
    }
}

void DebugOverlay::drawTargets()
{
    const Ref<battle::Unit>& unit = _renderInfo->fixedObject;
    const Ref<battle::AttackState> attack = AnimUtil::attackState(unit.get());
    if (!attack)
        return;
    const auto drawArrow = [&](const battle::Dot& to, std::uint32_t color) {
        const ViewPort& viewPort = *_renderInfo->viewPort;
        graphics.lineStyle(3, color);
        Arrow::drawArrow(graphics, viewPort.dotToPoint(*unit), viewPort.dotToPoint(to), 40, std::numbers::pi / 4);
    };

    // The target unit goes first, in yellow; the unit's own target point, in white, is only the
    // fallback. NaN marks a coordinate that is not set. Without either, the blue arrow to the move
    // target is left out too.
    if (const Ref<battle::Unit> target = _renderInfo->gameLogic->getTargetById(attack->agroTarget))
        drawArrow(*target, 0xFFFF00);
    else if (!std::isnan(unit->targetX))
        drawArrow({unit->targetX, unit->targetY}, 0xFFFFFF);
    else
        return;
    if (!std::isnan(attack->moveTargetX))
        drawArrow({attack->moveTargetX, attack->moveTargetY}, 0x0000FF);
}

} // namespace mq::game

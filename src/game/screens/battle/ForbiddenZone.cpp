#include "game/screens/battle/ForbiddenZone.h"

#include "frameworks/gpu/NativeSprite.h"
#include "game/GameSYS.h"

namespace mq::game {

namespace {

constexpr std::uint32_t ZONE_COLOR = 0xFF0000;
constexpr std::uint32_t BORDER_COLOR = 0xFF5656;
constexpr double BORDER_WIDTH = 8;

void trace(vec::Graphics& graphics, const std::vector<Point>& corners)
{
    graphics.moveTo(corners.front().x, corners.front().y);
    for (auto corner = corners.begin() + 1; corner != corners.end(); ++corner)
        graphics.lineTo(corner->x, corner->y);
}

} // namespace

void ForbiddenZone::init()
{
    _fill = addChild(create<display::NativeSprite>());
    _border = addChild(create<display::NativeSprite>());
    _border->sprite->setFilters({vec::GlowFilter{.color = ZONE_COLOR, .alpha = 0.8, .blurX = 15, .blurY = 15},
                                 vec::BlurFilter{.blurX = 10, .blurY = 10, .quality = 0}});
    setVisible(false);
}

void ForbiddenZone::update(const RenderInfo& renderInfo)
{
    drawWaiting();
    const battle::GameLogic& logic = *renderInfo.gameLogic;
    const battle::TowerSlots& towers = logic.enemyTowersOf(GameSYS::playerId);
    const int zoneCase = (towers.left ? 0 : 1) + (towers.right ? 0 : 2);
    if (zoneCase == _drawnCase)
        return;
    _drawnCase = zoneCase;

    const Ref<battle::FieldLibItem> field = logic.libraries.field->fieldAt(0);
    const auto& outlines =
        logic.isFirstPlayer(GameSYS::playerId) ? field->player0BadZoneCoordinates : field->player1BadZoneCoordinates;
    // A replay brings its own layouts, which need not have outlines.
    if (zoneCase >= std::ssize(outlines))
        return;
    std::vector<Point> corners;
    for (const battle::Dot& corner : outlines[zoneCase])
        corners.push_back(renderInfo.viewPort->dotToPoint(corner));
    // Unseen, it waits for the next frame or for being shown: the first frame of a battle has enough to do.
    if (visible())
        draw(std::move(corners));
    else
        _waiting = std::move(corners);
}

void ForbiddenZone::show()
{
    setVisible(true);
    drawWaiting();
}

void ForbiddenZone::invalidate()
{
    _drawnCase = -1;
    _waiting.reset();
}

void ForbiddenZone::reset()
{
    setVisible(false);
    invalidate();
}

void ForbiddenZone::letGo()
{
    reset();
    _corners.clear();
    _fill->letGo();
    _border->letGo();
}

void ForbiddenZone::drawWaiting()
{
    if (std::optional<std::vector<Point>> waiting = std::exchange(_waiting, std::nullopt))
        draw(std::move(*waiting));
}

void ForbiddenZone::draw(std::vector<Point> corners)
{
    if (corners.empty() || corners == _corners)
        return;
    _corners = std::move(corners);

    _fill->graphics.clear();
    _fill->graphics.beginFill(ZONE_COLOR, 0.25);
    trace(_fill->graphics, _corners);
    _fill->graphics.endFill();
    // Both are large, and their filters slow: they are painted when first shown or in a frame with time to spare.
    _fill->refreshWhenNeeded();

    _border->graphics.clear();
    _border->graphics.lineStyle(BORDER_WIDTH, BORDER_COLOR);
    trace(_border->graphics, _corners);
    _border->refreshWhenNeeded();
}

} // namespace mq::game

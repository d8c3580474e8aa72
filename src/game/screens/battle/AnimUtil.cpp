/*
 * Answers small questions for the battle views: which unit data their art is sized by, whose side
 * a unit is on, and how a field radius looks on screen. Sides are compared with GameSYS::playerId
 * at each call, so the colours given out follow a change of that id.
 */
#include "game/screens/battle/AnimUtil.h"

#include "game/GameSYS.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/lib/ArenaLibrary.h"
#include "game/screens/battle/ViewPort.h"
#include "platform/vector/Graphics.h"

namespace mq::game {

const battle::UnitLibItem& AnimUtil::artLib(double unitLibId)
{
    const Ref<battle::UnitLibItem> kind = UnitAdaptedLibrary::instance()->getItem(unitLibId);
    return kind ? *kind : gameLibs.unit->require(unitLibId);
}

bool AnimUtil::isOwn(std::string_view owner)
{
    return owner == GameSYS::playerId;
}

const char* AnimUtil::colorByOwner(std::string_view owner)
{
    return isOwn(owner) ? AssetLibItem::COLOR_BLUE : AssetLibItem::COLOR_RED;
}

void AnimUtil::drawRadius(vec::Graphics& graphics, double radius, const ViewPort& viewPort, Point center, double extra)
{
    // Each axis is converted by itself, so a circle may become an ellipse; the absolute value
    // keeps its size positive. A converted 40 with an extra of 5 gives a full width of 90.
    const double halfWidth = std::abs(viewPort.logicDistanceToViewX(radius)) + extra;
    const double halfHeight = std::abs(viewPort.logicDistanceToViewY(radius)) + extra;
    graphics.drawEllipse(center.x - halfWidth, center.y - halfHeight, 2 * halfWidth, 2 * halfHeight);
}

void AnimUtil::drawRadiusWithHole(vec::Graphics& graphics, double radius, double holeRadius, const ViewPort& viewPort,
                                  Point center, double extra)
{
    drawRadius(graphics, radius, viewPort, center, extra);
    // The hole grows by the same extra as the rim, so the ring shifts outwards rather than
    // thickening.
    drawRadius(graphics, holeRadius, viewPort, center, extra);
}

Ref<ArenaLibItem> AnimUtil::getArena(double arenaId)
{
    return ArenaLibrary::instance()->getBattleArena(arenaId);
}

} // namespace mq::game

/*
 * Draws a translucent white shape with an outline, sized by means of the battle's view port; a
 * hole of zero or less gives a full disc instead of a ring.
 */
#include "game/screens/battle/views/RadiusImage.h"

#include "game/screens/battle/AnimUtil.h"
#include "game/screens/battle/RenderInfo.h"

namespace mq::game {

void RadiusImage::setRadius(double newRadius, const RenderInfo& renderInfo, double hole)
{
    radius = newRadius;
    graphics.lineStyle(3, 0xFFFFFF);
    graphics.beginFill(0xFFFFFF, 0.4);
    if (hole > 0)
        AnimUtil::drawRadiusWithHole(graphics, radius, hole, *renderInfo.viewPort);
    else
        AnimUtil::drawRadius(graphics, radius, *renderInfo.viewPort);
    graphics.endFill();
    refresh();
}

} // namespace mq::game

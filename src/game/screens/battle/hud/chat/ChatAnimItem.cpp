/*
 * Builds the bubble from a body and a tail; `setSize` fits the body's width to the content and
 * then moves the tail, whose side follows from the speaker.
 */
#include "game/screens/battle/hud/chat/ChatAnimItem.h"

#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void ChatAnimItem::init()
{
    _body = addChild(create<gpu::Image>(GameSYS::textures->bg.battle_01_dialog_02()));
    DesignHelper::centerGrid(_body);
    _body->setHeight(100);
    _tail = addChild(create<gpu::Image>(GameSYS::textures->bg.battle_01_dialog_01()));
    LayoutUtil::moveToSameCenterY(_tail, _body);
    // It is placed by its root, whichever way it points.
    _tail->setPivotX(_tail->width());
    _tail->setScaleX(_isOwn ? -1 : 1);
    setSize(110);
}

void ChatAnimItem::setSize(double contentWidth)
{
    constexpr int TAIL_OVERLAP = 6;
    _body->setWidth(contentWidth + 2 * PADDING);
    // For 110 of content the body is 150 wide, so the root stands at 144 or at 6.
    _tail->setX(_isOwn ? _body->width() - TAIL_OVERLAP : TAIL_OVERLAP);
}

} // namespace mq::game

/*
 * Stretches one card texture to 540 by 328 through a nine-part grid, so that the corners keep
 * their shape.
 */
#include "game/screens/battleChoice/panels/FramedPanel.h"

#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "platform/gpu/Image.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void FramedPanel::init()
{
    const auto frame = addChild(create<gpu::Image>(GameSYS::textures->bg.card_01()));
    frame->setScale9Grid(Rectangle{88, 136, 90, 80});
    LayoutUtil::setSize(frame, WIDTH, HEIGHT);
}

} // namespace mq::game

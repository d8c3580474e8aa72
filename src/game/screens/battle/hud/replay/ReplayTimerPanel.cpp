/*
 * Lays out the replay timer with the hourglass at the right end of the background and the time to
 * its left.
 */
#include "game/screens/battle/hud/replay/ReplayTimerPanel.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void ReplayTimerPanel::init()
{
    // Creates the parts that the lines below move, so it comes first.
    build(GameSYS::textures->bg.battle_bg_09(), display::VivarLabelFactory::default32BitmapLabel(), 32);
    DesignHelper::centerGrid(_bg);
    LayoutUtil::setSize(_bg, 160, 88);
    LayoutUtil::moveToSameRight(_hourglass, _bg);
    LayoutUtil::moveToSameCenterY(_hourglass, _bg);
    LayoutUtil::moveToSameCenterX(_overtime, _bg);
    LayoutUtil::moveBelow(_overtime, _bg, -14);
}

void ReplayTimerPanel::placeTime()
{
    // The hourglass stays where init() put it, so the text grows to the left.
    LayoutUtil::moveLeftOf(_time, _hourglass, -10);
    LayoutUtil::moveToSameCenterY(_time, _bg);
}

} // namespace mq::game

/*
 * Lays out the live timer: the time centred on a stretched background, with the hourglass over its
 * left edge.
 */
#include "game/screens/battle/hud/time/TimerPanel.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void TimerPanel::init()
{
    constexpr int BG_HEIGTH = 70;
    build(GameSYS::textures->bg.bg_01(), display::VivarLabelFactory::default52BitmapLabel(), 42);
    // Measured before setLayout() stretches the image, so that a border of 5 pixels keeps its
    // shape.
    _bg->setScale9Grid(Rectangle{5, 5, _bg->width() - 10, _bg->height() - 10});
    // The background starts half an hourglass in, so that the hourglass, left at x 0, straddles
    // its edge.
    LayoutUtil::setLayout(_bg, _hourglass->width() / 2, 0, DesignHelper::scaleNum(SIZE), BG_HEIGTH);
    LayoutUtil::moveToSameCenterY(_hourglass, _bg, -2);
    LayoutUtil::moveToSameCenterX(_overtime, _bg);
    LayoutUtil::moveBelow(_overtime, _bg, -20);
}

void TimerPanel::placeTime()
{
    LayoutUtil::moveToSameCenter(_time, _bg);
}

} // namespace mq::game

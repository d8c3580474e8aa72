/*
 * Builds a background band with a centred label and fits the band's height to the label's text.
 */
#include "game/screens/player/ui/PlayerScreenTitle.h"

#include "game/GUI/DesignHelper.h"
#include "game/gfx/Textures.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int LABEL_SIZE = 52;
constexpr int EXTRA_HEIGHT = 14;

} // namespace

void PlayerScreenTitle::init()
{
    _bg = addChild(create<gpu::Image>(GameSYS::textures->bg.bg_txt_03()));
    DesignHelper::centerGrid(_bg);
    _label = _labels.addText(*this, "screens.PlayerProfile.title", LABEL_SIZE);
    updateContentPosition();
}

void PlayerScreenTitle::updateContentPosition(double)
{
    // The band is sized before the label is centred on it. A label 60 high gives a band of 74.
    LayoutUtil::setSize(_bg, WIDTH, _label->height() + EXTRA_HEIGHT);
    LayoutUtil::moveToSameCenter(_label, _bg);
}

} // namespace mq::game

/*
 * Shows tutorial battles won against their total, as a bar and as text. The total is read once in
 * init() and sets the range of the bar, so load() only has to fetch the wins.
 */
#include "game/screens/battleChoice/panels/TutorialPanel.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "util/layout/LayoutUtil.h"

#include <fmt/format.h>

namespace mq::game {

void TutorialPanel::init()
{
    FramedPanel::init();
    _total = Player::instance()->tutorial.allBattlesCount();
    LayoutUtil::moveToCenter(_labels.addText(*this, "tutorial.panel.title", 52), LayoutUtil::halfOf(WIDTH), 62);
    LayoutUtil::moveToCenter(_labels.addText(*this, "tutorial.panel.description", 30), LayoutUtil::halfOf(WIDTH), 144);

    _bar = addChild(create<ProgressBar>());
    _bar->setup(GameSYS::textures->bg.pb_train_01_01(), GameSYS::textures->bg.pb_train_01_02(), {}, 0, _total);
    LayoutUtil::moveToCenter(_bar, LayoutUtil::halfOf(WIDTH) + 20, 246);
    // The icon is centred on the bar's left edge, so the bar must be in place before it.
    LayoutUtil::moveToCenter(addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_training_01())), _bar->x(), 246);
    _count = display::VivarLabelFactory::default52BitmapLabel();
    addChild(_count->display());
}

void TutorialPanel::load()
{
    const int won = Player::instance()->tutorial.winBattlesCount();
    _bar->setValue(won);
    _count->setText(fmt::format("{}/{}", won, _total));
    // Repeated at each load, since "10/10" is wider than "9/10".
    LayoutUtil::moveToSameCenter(_count, _bar);
}

} // namespace mq::game

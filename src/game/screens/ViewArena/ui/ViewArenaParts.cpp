/*
 * Builds three small pieces of an arena's entry: the title ribbon, the rating with its icon, and
 * the info caption with its button. The first two place their label anew at each text, while the
 * info panel is laid out once because its caption stays the same.
 */
#include "game/screens/ViewArena/ui/ViewArenaParts.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/gfx/Textures.h"
#include "game/module/MainModeManager.h"
#include "game/uiComponents/button/CustomButton.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int CAPTION_SIZE = 42;

} // namespace

void ViewArenaTitle::init()
{
    constexpr int WIDTH = 1050;
    _background = addChild(create<gpu::Image>(GameSYS::textures->bg.title_bg_01_a()));
    _background->setScale9Grid(Rectangle{215, 0, 25, 134});
    _background->setWidth(WIDTH);
    _label = _labels.add(*this, "", CAPTION_SIZE);
}

void ViewArenaTitle::setText(const std::string& text)
{
    _label->setText(text);
    // The label's size changes with its text, so it is centred again after each change, 20 units
    // above the ribbon's middle.
    LayoutUtil::moveToSameCenter(_label, _background, 0, -20);
}

void ViewArenaRateItem::init()
{
    _icon = addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_rate_01()));
    _label = _labels.add(*this, "", 62);
}

void ViewArenaRateItem::setText(const std::string& text)
{
    _label->setText(text);
    LayoutUtil::moveRightOf(_label, _icon, 10);
    LayoutUtil::moveToSameCenterY(_label, _icon);
}

void ViewArenaInfoPanel::init()
{
    constexpr double BUTTON_SCALE = 0.82;
    _strip = addChild(create<gpu::Image>(GameSYS::textures->bg.bg_txt_01()));
    _strip->setScale9Grid(Rectangle{109, 1, 2, 2});
    _label = _labels.addText(*this, "screens.ArenaView.info", CAPTION_SIZE);
    _button = addChild(CustomButton::withIcon(GameSYS::textures->imgs.ico_btn_01a_info(),
                                              {this, &ViewArenaInfoPanel::openDropInfo}, ButtonSkin::ROUND_BUTTON));
    _button->setScale(BUTTON_SCALE);

    using namespace LayoutUtil;
    setSize(_strip, _label->width() + 100, _label->height());
    moveToSameCenter(_label, _strip, -10, 0);
    // baseWidth is multiplied by the scale here, and half of the result pulls the button back over
    // the strip's end: a base width of 100 gives 41 units.
    moveRightOf(_button, _strip, -_button->baseWidth() * BUTTON_SCALE / 2);
    moveToSameCenterY(_button, _strip, 9);
}

void ViewArenaInfoPanel::load(Ref<ArenaLibItem> arena)
{
    // Kept for openDropInfo, so it must be set before the button is tapped.
    _arena = std::move(arena);
}

void ViewArenaInfoPanel::openDropInfo()
{
    MainModeManager::instance()->goToArenaDropInfo(_arena);
}

} // namespace mq::game

/*
 * Keeps the icons, the buttons and the heading in step with the chosen tab. build() has to run
 * before show() or choose(), which use the parts it makes. A tap goes through choose(), while
 * show() alone sets the tab silently.
 */
#include "game/screens/TabsTitle.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "game/screens/ScreenParts.h"
#include "game/uiComponents/button/CustomButton.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void TabsTitle::build(const Tab& first, const Tab& second)
{
    _tabs = {first, second};
    _plate = addPlate(*this, GameSYS::textures->bg.bg_txt_03(), _width, HEIGHT);
    for (int index = 0; index < 2; ++index) {
        // Both icons start as not chosen and the heading is empty until the first show().
        _icons[index] = create<gpu::Image>(_tabs[index].iconNotChosen);
        _buttons[index] = addChild(CustomButton::withIcon(_icons[index].as<gpu::DisplayObject>(),
                                                          {this, [this, index] { choose(index == 1); }},
                                                          ButtonSkin::SPECIAL_ROUND_BUTTON));
        LayoutUtil::moveToSameCenterY(_buttons[index], _plate);
    }
    LayoutUtil::moveToLeftBound(_buttons[0], _buttonsX);
    LayoutUtil::moveRightOf(_buttons[1], _buttons[0], BUTTON_GAP);
    _heading = _labels.add(*this, {}, HEADING_SIZE);
}

void TabsTitle::show(bool second)
{
    _secondChosen = second;
    for (int index = 0; index < 2; ++index) {
        // With `second` false, index 0 compares false with false and so is the chosen one.
        const bool chosen = (index == 1) == second;
        _icons[index]->setTexture(chosen ? _tabs[index].iconChosen : _tabs[index].iconNotChosen);
        _buttons[index]->setIsDisabled(chosen);
    }
    _heading->setText(AppSYS::locale->text(_tabs[second ? 1 : 0].heading));
    placeHeading();
}

void TabsTitle::choose(bool second)
{
    // The title is updated first, so onChosen() already sees the new secondChosen().
    show(second);
    onChosen(second);
}

} // namespace mq::game

#include "game/screens/Top/TopScreenTitle.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "game/screens/ScreenParts.h"
#include "game/uiComponents/button/CustomButton.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int BUTTONS_INSET = 30;
constexpr int BUTTON_GAP = 10;
constexpr int HEADING_GAP = 40;
constexpr int HEADING_SIZE = 52;

} // namespace

void TopScreenTitle::init()
{
    const auto& textures = *GameSYS::textures;
    _plate = addPlate(*this, textures.bg.bg_txt_03(), WIDTH, HEIGHT);

    _playersIcon = create<gpu::Image>(textures.imgs.ico_btn_01d_friends());
    _clansIcon = create<gpu::Image>(textures.imgs.ico_btn_01a_clans());
    _playersButton = addChild(CustomButton::withIcon(
        _playersIcon.as<gpu::DisplayObject>(), {this, [this] { choose(false); }}, ButtonSkin::SPECIAL_ROUND_BUTTON));
    _clansButton = addChild(CustomButton::withIcon(_clansIcon.as<gpu::DisplayObject>(),
                                                   {this, [this] { choose(true); }}, ButtonSkin::SPECIAL_ROUND_BUTTON));
    _playersButton->setIsDisabled(true);
    LayoutUtil::moveToLeftBound(_playersButton, BUTTONS_INSET);
    LayoutUtil::moveRightOf(_clansButton, _playersButton, BUTTON_GAP);
    LayoutUtil::moveToSameCenterY(_playersButton, _plate);
    LayoutUtil::moveToSameCenterY(_clansButton, _plate);

    _heading = _labels.addText(*this, "screens.Top.players", HEADING_SIZE);
    LayoutUtil::moveRightOf(_heading, _clansButton, HEADING_GAP);
    LayoutUtil::moveToSameCenterY(_heading, _plate);
}

void TopScreenTitle::choose(bool clans)
{
    const auto& imgs = GameSYS::textures->imgs;
    _clansChosen = clans;
    _heading->setText(AppSYS::locale->text(clans ? "screens.Top.clans" : "screens.Top.players"));
    LayoutUtil::moveToSameCenterY(_heading, _plate);
    _playersIcon->setTexture(clans ? imgs.ico_btn_01a_friends() : imgs.ico_btn_01d_friends());
    _clansIcon->setTexture(clans ? imgs.ico_btn_01d_clans() : imgs.ico_btn_01a_clans());
    _playersButton->setIsDisabled(!clans);
    _clansButton->setIsDisabled(clans);
    (clans ? onClansTopClick : onPlayersTopClick).send();
}

} // namespace mq::game

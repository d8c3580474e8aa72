/*
 * Builds the pop-up of one card and mounts its parts in the slots of a skeletal armature. init
 * makes the background, both buttons and the armature once; each load stops the running show,
 * fills in the new card and starts the show again. The buttons act on the card loaded last, so
 * load has to come before either tap.
 */
#include "game/screens/clan/ui/SelectedRequestCardPanel.h"

#include "display/textureCache/TextureCache.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/GUI/DesignHelper.h"
#include "game/data/CardData.h"
#include "game/data/Player.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/module/MainModeManager.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

void SelectedRequestCardPanel::init()
{
    BaseCardPopUp::init();
    _backPlace = create<gpu::Sprite>();
    for (const auto& plate : {_backPlace->addChild(create<gpu::Image>(GameSYS::textures->bg.card_bg_use_01())),
                              _backPlace->addChild(create<gpu::Image>(DesignHelper::COMMON_BORDER))})
        LayoutUtil::setSize(plate, BG_WIDTH, BG_HEIGTH);

    _infoButton = TextFieldButton::withText(DesignHelper::textOf("buttons.info"),
                                            {this, &SelectedRequestCardPanel::onInfoTap}, ButtonSkin::RECT_BLUE_BUTTON);
    _infoButton->setBaseWidth(BTN_INFO_WIDTH);
    _infoButton->setBaseHeight(BTN_INFO_HEIGTH);
    _requestButton =
        TextFieldButton::withText(DesignHelper::textOf("screens.Clans.buttons.request"),
                                  {this, &SelectedRequestCardPanel::onRequestTap}, ButtonSkin::RECT_ORANGE_BUTTON);
    _requestButton->setBaseWidth(BTN_REQUEST_WIDTH);
    _requestButton->setBaseHeight(BTN_REQUEST_HEIGTH);
    _armature = GameSYS::assets->guiAnimations2->createArmature("card_menu/mainAnim");
}

void SelectedRequestCardPanel::load(Ref<CardData> card)
{
    stopShow();
    _card = std::move(card);
    // The texture caches stay suspended while the card's parts are set up; an early return between
    // the two calls would leave them suspended.
    display::TextureCache::suspendAllCaches();
    showCard(*_card);
    display::TextureCache::resumeAllCaches();
    startShow();
}

void SelectedRequestCardPanel::startShow()
{
    // The slots are looked up by name, so these strings have to match the armature's own. They are
    // filled before the base class starts the show.
    _armature->getSlot("card_info").setDisplay(_infoButton);
    _armature->getSlot("btn_use").setDisplay(_requestButton);
    _armature->getSlot("card").setDisplay(content());
    _armature->getSlot("back_card").setDisplay(_backPlace);
    BaseCardPopUp::startShow(_armature);
}

void SelectedRequestCardPanel::onInfoTap()
{
    MainModeManager::instance()->gotoCardInfo(_card, true);
}

void SelectedRequestCardPanel::onRequestTap()
{
    // The screen is left at once, without waiting for an answer to the request.
    Player::instance()->controller.requestCard(_card->libId);
    MainModeManager::instance()->goToPrevScreen();
}

} // namespace mq::game

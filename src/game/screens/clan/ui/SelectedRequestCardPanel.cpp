#include "game/screens/clan/ui/SelectedRequestCardPanel.h"

#include "display/components/gpu/label/VivarLabelFactory.h"
#include "display/textureCache/TextureCache.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/GUI/DesignHelper.h"
#include "game/GUI/cards/DefaultCardItem.h"
#include "game/data/CardData.h"
#include "game/data/Player.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/logicServer/lib/CardLibrary.h"
#include "game/module/MainModeManager.h"
#include "game/screens/ScreenLabels.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/utils/EnterFramer.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr Rectangle PICTURE{0, 0, 188, 235};

} // namespace

void SelectedRequestCardPanel::init()
{
    _backPlace = create<gpu::Sprite>();
    for (const auto& plate : {_backPlace->addChild(create<gpu::Image>(GameSYS::textures->bg.card_bg_use_01())),
                              _backPlace->addChild(create<gpu::Image>(DesignHelper::COMMON_BORDER))})
        LayoutUtil::setSize(plate, BG_WIDTH, BG_HEIGTH);

    _cardPlace = create<gpu::Sprite>();
    _picture = _cardPlace->addChild(create<gpu::Image>());
    _picture->readjustSize(PICTURE.width, PICTURE.height);
    const auto manaIcon = _cardPlace->addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_mana_04()));
    manaIcon->setPosition(-40, -4);
    _mana = display::VivarLabelFactory::default42BitmapLabel();
    _cardPlace->addChild(_mana->display());
    _manaIcon = manaIcon;
    _name = ScreenLabels().add(*_cardPlace, "", 30);
    _name->setAutoWidth(false);
    _name->setWidth(PICTURE.width);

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
    display::TextureCache::suspendAllCaches();
    _picture->setTexture(GameSYS::assets->getCardTexture(_card->libId));
    LayoutUtil::setSameSize(_picture, PICTURE);
    _mana->setText(DefaultCardItem::manaText(*_card->lib));
    LayoutUtil::moveToSameCenter(_mana, _manaIcon, 0, 6);
    _name->setText(_card->lib->title);
    LayoutUtil::moveToSameBottom(_name, PICTURE, -4);
    display::TextureCache::resumeAllCaches();
    startShow();
}

void SelectedRequestCardPanel::startShow()
{
    addChild(_armature->display());
    _armature->getSlot("card_info").setDisplay(_infoButton);
    _armature->getSlot("btn_use").setDisplay(_requestButton);
    _armature->getSlot("card").setDisplay(_cardPlace);
    _armature->getSlot("back_card").setDisplay(_backPlace);
    _armature->animation().gotoAndPlay("on", {.playTimes = 1});
    _armature->advanceTime(0);
    EnterFramer::addEnterFrameUpdate({this, &SelectedRequestCardPanel::advance});
}

void SelectedRequestCardPanel::stopShow()
{
    EnterFramer::removeEnterFrameUpdate({this, &SelectedRequestCardPanel::advance});
    _armature->display()->removeFromParent();
}

void SelectedRequestCardPanel::advance(const EnterFrameEvent& frame)
{
    _armature->advanceTime(frame.seconds());
    if (_armature->animation().isComplete())
        EnterFramer::removeEnterFrameUpdate({this, &SelectedRequestCardPanel::advance});
}

void SelectedRequestCardPanel::onInfoTap()
{
    MainModeManager::instance()->gotoCardInfo(_card, true);
}

void SelectedRequestCardPanel::onRequestTap()
{
    Player::instance()->controller.requestCard(_card->libId);
    MainModeManager::instance()->goToPrevScreen();
}

} // namespace mq::game

/*
 * Fills and opens the pop-up over a tapped tile. The buttons, the back and two armatures are made
 * once in init, and load fits them to a card and plays the armature for the tile's section. The
 * flag for the collection decides the height, the armature and whether the use button is placed,
 * so it must be set before startShow. Taps go out through the handlers that the last load stored.
 */
#include "game/screens/cards/ui/SelectedCardPanel.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "display/textureCache/TextureCache.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/data/CardData.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/module/MainModeManager.h"
#include "game/screens/cardInfo/ui/StatsPanel.h"
#include "game/screens/cards/ui/UpdateButtonContent.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "util/calls/CallUtil.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

// The two armatures leave room for exactly these sizes.
constexpr int BACK_WIDTH = 286;
constexpr int TWO_BUTTON_HEIGHT = 494;
constexpr int ONE_BUTTON_HEIGHT = 386;
constexpr int BUTTON_WIDTH = 258;
constexpr int INFO_BUTTON_HEIGHT = 120;
constexpr int USE_BUTTON_HEIGHT = 98;

} // namespace

void SelectedCardPanel::init()
{
    BaseCardPopUp::init();
    buildBack();
    buildButtons();
    _twoButtonArmature = GameSYS::assets->guiAnimations2->createArmature("card_menu/mainAnim");
    _oneButtonArmature = GameSYS::assets->guiAnimations2->createArmature("card_menu_1/mainAnim");
}

void SelectedCardPanel::buildBack()
{
    // The back and its border are two children of one sprite. Their size is left to load, because
    // it depends on the section.
    _backPlace = create<gpu::Sprite>();
    DesignHelper::centerGrid(_backPlace->addChild(create<gpu::Image>(GameSYS::textures->bg.card_bg_use_01())));
    DesignHelper::centerGridBorder(_backPlace->addChild(create<gpu::Image>(DesignHelper::COMMON_BORDER)));
}

void SelectedCardPanel::buildButtons()
{
    _infoFace = create<UpdateButtonContent>();
    _infoButton =
        CustomButton::withIcon(_infoFace, {this, &SelectedCardPanel::onInfoTap}, ButtonSkin::RECT_BLUE_BUTTON);
    _useButton = TextFieldButton::withText(AppSYS::locale->text("buttons.use"), {this, &SelectedCardPanel::onUseTap},
                                           ButtonSkin::RECT_ORANGE_BUTTON, 52);
    _useButton->setBaseWidth(BUTTON_WIDTH);
    _useButton->setBaseHeight(USE_BUTTON_HEIGHT);
}

void SelectedCardPanel::load(Ref<CardData> card, bool fromCollection, const CardHandler& onUpgrade,
                             const CardHandler& onUse, const Handler<>& onInfo)
{
    // The running show is stopped first, while the fields still describe the card it was started
    // for.
    stopShow();
    _card = std::move(card);
    _isFromCollection = fromCollection;
    _onUpgrade = onUpgrade;
    _onUse = onUse;
    _onInfo = onInfo;

    // The caches stay suspended until the matching resume below, so an early return between the
    // two calls would leave them suspended.
    display::TextureCache::suspendAllCaches();
    showCard(*_card);
    _infoFace->load(*_card);
    // Green marks a card that is ready for its upgrade, the same test by which the button's face
    // picks the price. The skin can differ from load to load, so the size is set after it and the
    // refresh comes last.
    _infoButton->changeSkin(_card->isReadyForUpgrade() ? ButtonSkin::RECT_GREEN_BUTTON : ButtonSkin::RECT_BLUE_BUTTON);
    _infoButton->setBaseWidth(BUTTON_WIDTH);
    _infoButton->setBaseHeight(INFO_BUTTON_HEIGHT);
    _infoButton->refresh();
    // Both plates take the same size: 286 by 494 for a collection tile, 286 by 386 for a deck
    // tile.
    for (const auto& plate : _backPlace->children())
        LayoutUtil::setSize(plate, BACK_WIDTH, getCurrentHeigth());
    display::TextureCache::resumeAllCaches();
    startShow();
    // Its info button leads to the card's info, whose rows are made while the pop-up stands, and not in that switch.
    CallUtil::applyOnNextFrame({this, [card = _card] { StatsPanel::prepareRowsAhead(card, false); }});
}

int SelectedCardPanel::getCurrentHeigth() const
{
    return _isFromCollection ? TWO_BUTTON_HEIGHT : ONE_BUTTON_HEIGHT;
}

void SelectedCardPanel::startShow()
{
    const Ref<display::TBArmature>& armature = _isFromCollection ? _twoButtonArmature : _oneButtonArmature;
    // The armature with one button is not asked for a "btn_use" slot.
    if (_isFromCollection)
        armature->getSlot("btn_use").setDisplay(_useButton);
    // Both armatures share one info button, one card and one back, so these are put into the slots
    // of the chosen armature at each opening.
    armature->getSlot("card_info").setDisplay(_infoButton);
    armature->getSlot("card").setDisplay(content());
    armature->getSlot("back_card").setDisplay(_backPlace);
    BaseCardPopUp::startShow(armature);
}

void SelectedCardPanel::onInfoTap()
{
    // Readiness is asked again at the tap. A ready card whose load came with an empty upgrade
    // handler falls through to the card info.
    if (_card->isReadyForUpgrade() && _onUpgrade)
        return _onUpgrade(_card);
    _onInfo();
    MainModeManager::instance()->gotoCardInfo(_card, false);
}

} // namespace mq::game

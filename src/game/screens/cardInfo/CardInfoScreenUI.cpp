/*
 * Shows one card with its description, stats and actions, and plays the show that follows an
 * upgrade. setCard() has to come before load(), which reads the card and brings back the resting
 * state. upgrade() has the player's controller do the upgrade and then starts _show, a timeline
 * that moves the info pieces out and the level-up panel in, until a tap leaves the screen. _show
 * also serves as the mark of that state: while it is set, use() and upgrade() do nothing and
 * updateLayout() follows the level-up view.
 */
#include "game/screens/cardInfo/CardInfoScreenUI.h"

#include "frameworks/gpu/StarSYS.h"
#include "frameworks/skeletal/ExternalAssetLibrary.h"
#include "frameworks/skeletal/TBArmature.h"
#include "game/GameSYS.h"
#include "game/audio/Audio.h"
#include "game/audio/AudioConstants.h"
#include "game/data/Player.h"
#include "game/gfx/GFXAssets.h"
#include "game/module/MainModeManager.h"
#include "game/uiComponents/button/CustomButton.h"
#include "game/utils/EnterFramer.h"
#include "platform/gpu/RenderLayer.h"
#include "platform/gpu/Renderer.h"
#include "platform/gpu/Stage.h"
#include "platform/tween/Timeline.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using display::StarSYS;

namespace {

constexpr double UI_ANIMATION_TIME = 0.5;
constexpr double CARD_ANIMATION_TIME = 0.9;
// The level-up view starts to appear at 0.7, before the card arrives at 0.9, and is fully there at
// 0.7 + 0.5 = 1.2.
constexpr double DELAY_ANIMATION_LEVEL_UP_UI = 0.7;
constexpr const char* FLIP = "ani1";

} // namespace

void CardInfoScreenUI::init()
{
    const ScreenLabels labels = useLabels(GameSYS::thirdScreensCachPack(), "label layer");

    _infoBlock = addChild(create<gpu::Sprite>());
    _cardDescription = _infoBlock->addChild(create<CardInfoScreenDescription>(labels));
    _bottomPanel = _infoBlock->addChild(create<CardActionsPanel>(labels));
    _bottomPanel->onUpgrade.addHandler({this, &CardInfoScreenUI::upgrade});
    _bottomPanel->onUse.addHandler({this, &CardInfoScreenUI::use});
    // Being a child of the info block, the label layer disappears with it when awaitEndingTap()
    // hides the block.
    _infoBlock->addChild(_labelLayer);

    _levelUpContainer = addChild(create<CardLevelUpPanel>());
    buildCard();
    _statsPanel = addChild(create<StatsPanel>());
    addBackButton();
}

void CardInfoScreenUI::buildCard()
{
    // Front and back are not added to the container themselves; the armature's "card" bone shows
    // one of them at a time.
    _cardItem = create<InfoCardItem>();
    _cardBack = create<gpu::Image>();
    _cardArmature = GameSYS::assets->guiAnimations->createArmature("card_upgrage/vfx");
    _cardArmature->onFrameEvent.addHandler({this, &CardInfoScreenUI::onCardFrame});
    _cardContainer = addChild(create<CardContainer>());
    _cardContainer->addChild(_cardArmature->display());
}

void CardInfoScreenUI::setCard(Ref<CardData> card, bool readOnly)
{
    _card = std::move(card);
    _isReadOnly = readOnly;
}

void CardInfoScreenUI::load()
{
    // These calls undo what upgrade(), startShow() and awaitEndingTap() changed, so that a screen
    // used for an upgrade opens in its normal state.
    showSettingsButton();
    showCurrencyPanel();
    setVisibleBackBtn(true);
    _backButton->setIsDisabled(false);
    _infoBlock->setVisible(true);
    _levelUpContainer->setVisible(false);

    _cardItem->load(_card, _isReadOnly);
    _cardArmature->animation().gotoAndStop(FLIP);
    // An earlier show may have left another display on the bone, so the front is put back.
    _cardArmature->getBone("card").setDisplay(_cardItem);
    // The container takes over the card's size, because layOutLevelUp() and the card's back are
    // measured by the container.
    LayoutUtil::setSameSize(_cardContainer, _cardItem);

    _cardDescription->load(*_card);
    _statsPanel->load(_card, _isReadOnly);
    _bottomPanel->load(_card, _isReadOnly);
    updateLayout();
    // Most of the labels just made come in during the switch, shrunk, after the frames that show its first pieces.
    gpu::Renderer::instance().reduceLabelsAhead(*this);
}

void CardInfoScreenUI::clear()
{
    // The tweens stop before the panels that they work on are cleared.
    tween::kill(_show);
    _levelUpContainer->clear();
    _statsPanel->clear();
}

void CardInfoScreenUI::updateLayout()
{
    BaseScreenUI::updateLayout();
    if (!_show)
        return layOutInfo();

    // The show's tweens aim at places in the old size.
    _show->complete();
    _statsPanel->setCenterPadding(baseWidth());
    // Once the tweens are finished, the card can be put straight at its place for the new width.
    _cardContainer->setPosition(layOutLevelUp());
}

void CardInfoScreenUI::layOutInfo()
{
    constexpr int TOP = 150;
    const int centre = baseWidth() / 2;

    _cardDescription->updateContentPosition(_cardContainer);
    LayoutUtil::moveToPosition(_cardDescription, centre - CardInfoScreenDescription::BG_WIDTH / 2.0, TOP);
    // updateContentPosition() places the container in the description's coordinates, but it is a
    // child of the screen. A container at 40, 60 in a description at 100, 150 ends at 140, 210.
    // The description must already be in its place.
    _cardContainer->setPosition(_cardContainer->position() + _cardDescription->position());

    LayoutUtil::moveToCenterX(_statsPanel, centre);
    LayoutUtil::moveBelow(_statsPanel, _cardDescription, 30);
    LayoutUtil::moveToCenterX(_bottomPanel, centre);
    LayoutUtil::moveBelow(_bottomPanel, _statsPanel, 50);
}

// Arranges the level-up panel around a card of the container's size and returns the place for the
// card. Moving the card is left to the caller: startShow() glides it there, updateLayout() sets it
// at once.
Point CardInfoScreenUI::layOutLevelUp()
{
    const Point cardSize(_cardContainer->baseWidth(), _cardContainer->baseHeight());
    return _levelUpContainer->updateContentPosition(cardSize, baseWidth());
}

void CardInfoScreenUI::use()
{
    if (!_show)
        MainModeManager::instance()->gotoUseCardsManagement(_card);
}

void CardInfoScreenUI::upgrade()
{
    // The button is still on its way out during the first moments of the show.
    if (_show)
        return;
    Player& player = *Player::instance();
    if (!player.controller.isAffordable(_card->upgradePrice(), _card))
        return MainModeManager::instance()->gotoBuyGold();

    // Noted before the upgrade, which may raise the player's level; onStageTouch() compares the
    // two.
    _playerLevelBefore = player.level.level.intValue();
    // Nothing on the screen has changed up to here, so a refused upgrade leaves it as it was.
    if (!player.controller.upgradeCard(_card))
        return;
    hideSettingsButton();
    hideCurrencyPanel();
    setVisibleBackBtn(false);
    onCardUpgradeClick.send();
    startShow();
}

void CardInfoScreenUI::startShow()
{
    constexpr double ROW_OVERSHOOT = 1.4;

    _levelUpContainer->load(_card, _statsPanel->statsItems());
    showing().on(_card->level.onChange, {this, &CardInfoScreenUI::onLevelChanged});
    // The panel has to be visible for the fade, so it starts out fully transparent.
    _levelUpContainer->setAlpha(0);
    _levelUpContainer->setVisible(true);
    // The rows must have their final places before the timeline is built, because from() takes the
    // current x as the end of the movement.
    const Point cardPlace = layOutLevelUp();

    _cardArmature->animation().gotoAndPlay(FLIP, {.playTimes = 1});
    EnterFramer::addEnterFrameUpdate(showing(), {this, &CardInfoScreenUI::advanceCard});

    _show = create<tween::Timeline>();
    // Moving up by its own height takes the description just past the top edge: a height of 700
    // ends at y -700.
    _show->to(_cardDescription, UI_ANIMATION_TIME, 0).y(-_cardDescription->height());
    _show->to(_statsPanel, UI_ANIMATION_TIME, 0)
        .property<&StatsPanel::centerPadding, &StatsPanel::setCenterPadding>(1.5 * baseWidth());
    _show->to(_bottomPanel, UI_ANIMATION_TIME, 0).y(UI_SIZE.y);
    // From 0.5 on a tap can end the screen, even though the card is still moving until 0.9.
    _show->call({this, &CardInfoScreenUI::awaitEndingTap}, UI_ANIMATION_TIME);
    _show->to(_cardContainer, CARD_ANIMATION_TIME, 0).x(cardPlace.x).y(cardPlace.y);
    _show->to(_levelUpContainer, UI_ANIMATION_TIME, DELAY_ANIMATION_LEVEL_UP_UI).alpha(1);
    for (const auto& row : _levelUpContainer->rows()) {
        // Each row starts at the card's x and slides out to its own place, going a little beyond
        // it before it settles.
        _show->from(row, UI_ANIMATION_TIME, DELAY_ANIMATION_LEVEL_UP_UI)
            .x(cardPlace.x)
            .ease(tween::Ease::BackOut, ROW_OVERSHOOT);
    }
    _show->play();
}

void CardInfoScreenUI::advanceCard(const EnterFrameEvent& frame)
{
    _cardArmature->advanceTime(frame.seconds());
}

// Frame events of the flip decide what the bone shows. At "shirt" the back appears, fitted to the
// container so that the card keeps its size; at "card_upgrade" the front returns, loaded again
// with the upgraded data, and the sound plays.
void CardInfoScreenUI::onCardFrame(const std::string& label)
{
    skeletal::Bone& bone = _cardArmature->getBone("card");
    if (label == "shirt") {
        _cardBack->setTexture(GameSYS::assets->getShirt(_card->libId));
        LayoutUtil::setSameSize(_cardBack, _cardContainer);
        bone.setDisplay(_cardBack);
    } else if (label == "card_upgrade") {
        _cardItem->load(_card, true, false);
        bone.setDisplay(_cardItem);
        create<Audio>(AudioConstants::CARD_UPGRADE)->play();
    }
}

void CardInfoScreenUI::onLevelChanged()
{
    // A change of level during the show reloads the front, so that it does not keep an outdated
    // one.
    if (_show)
        _cardItem->load(_card, true, false);
}

void CardInfoScreenUI::awaitEndingTap()
{
    _infoBlock->setVisible(false);
    // Listens on the whole stage, so a tap at any place counts.
    _endingTap.listen(StarSYS::stage, gpu::TOUCH, {this, &CardInfoScreenUI::onStageTouch});
}

void CardInfoScreenUI::onStageTouch(gpu::TouchEvent& event)
{
    if (!event.getTouch(StarSYS::stage, gpu::TouchPhase::Ended))
        return;
    // Closed before the move to another screen, so that a second tap cannot start another one.
    _endingTap.close();
    // With level 4 before the upgrade, 5 now leads to the level-up screen, while 4 leads back to
    // the previous one.
    if (Player::instance()->level.level.intValue() > _playerLevelBefore)
        MainModeManager::instance()->gotoPlayerLevelUp();
    else
        MainModeManager::instance()->goToPrevScreen();
}

} // namespace mq::game

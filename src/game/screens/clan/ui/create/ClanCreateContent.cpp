/*
 * Lays out the name, description and properties panels in a column and sends their values to the
 * player's controller. One place at the bottom holds two buttons: Create for a player without a
 * clan, Save for a member. init builds everything and reads the price once; each load refreshes
 * the panels and subscribes for the length of the showing. A change of settings flows back through
 * onSettingsChanged into the panels.
 */
#include "game/screens/clan/ui/create/ClanCreateContent.h"

#include "display/textureCache/TextureCache.h"
#include "game/GUI/DesignHelper.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/lib/ControlLibrary.h"
#include "game/model/drop/PriceItems.h"
#include "game/module/MainModeManager.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/clan/ClanMembership.h"
#include "game/screens/clan/ui/create/ClanFormPanels.h"
#include "game/uiComponents/button/TextFieldButton.h"
#include "game/utils/TextUtil.h"
#include "game/view/overlays/PopUpMessageManager.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

using DesignHelper::textOf;

namespace {

constexpr Point ACTION_BUTTON{380, 140};
constexpr int PANEL_GAP = 16;
constexpr double COIN_SCALE = 0.5;
constexpr std::uint32_t ENOUGH = 0xFFFFFF;
constexpr std::uint32_t NOT_ENOUGH = 0xFF0000;

// Gives 0 when there is no price list or it has no currency entry; a balance of 0 then passes both
// checks against the price.
int clanPrice()
{
    const auto& prices = ControlLibrary::instance()->clanCreatePrice;
    const auto gold = prices ? prices->getPrice<PriceCurrencyItem>() : nullptr;
    return gold ? gold->count : 0;
}

} // namespace

ClanCreateBtnContent::ClanCreateBtnContent(const ScreenLabels& labels, int price)
{
    const auto title = labels.addText(*this, "screens.Clans.buttons.create", 40);
    const auto coin = addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_coin_01()));
    coin->setScale(COIN_SCALE);
    _count = labels.add(*this, std::to_string(price), 36);
    // The order matters: the count is placed by the coin, and only then is the pair centred under
    // the caption as one group.
    LayoutUtil::moveBelow(coin, title, 2);
    LayoutUtil::moveRightOf(_count, coin, 6);
    LayoutUtil::moveToSameCenterY(_count, coin);
    LayoutUtil::moveToSameCenterX(LayoutGroup(coin, _count), title);
}

void ClanCreateBtnContent::setMoneyEnougth()
{
    _count->setColor(ENOUGH);
}

void ClanCreateBtnContent::setMoneyNotEnougth()
{
    _count->setColor(NOT_ENOUGH);
}

void ClanCreateContent::init()
{
    display::TextureCache::suspendAllCaches();
    _price = clanPrice();
    // The plate covers the three panels and the two gaps between them; the buttons stand below it.
    addPlate(*this, GameSYS::textures->bg.clan_main_bg_02(), DesignHelper::CLAN_CONTENT_PANELS_WIDTH,
             ClanSetNamePanel::HEIGHT + ClanDescriptionPanel::HEIGHT + ClanPropertiesPanel::HEIGHT + 2 * PANEL_GAP);
    _namePanel = addChild(create<ClanSetNamePanel>(_labels));
    _descriptionPanel = addChild(create<ClanDescriptionPanel>(_labels));
    _descriptionPanel->setY(ClanSetNamePanel::HEIGHT + PANEL_GAP);
    _propertiesPanel = addChild(create<ClanPropertiesPanel>(_labels));
    _propertiesPanel->setY(_descriptionPanel->y() + ClanDescriptionPanel::HEIGHT + PANEL_GAP);

    const double buttonsY = _propertiesPanel->y() + ClanPropertiesPanel::HEIGHT + PANEL_GAP;
    _createFace = create<ClanCreateBtnContent>(_labels, _price);
    _createButton = addChild(
        CustomButton::withIcon(_createFace, {this, &ClanCreateContent::onCreateClick}, ButtonSkin::RECT_GREEN_BUTTON));
    _saveButton = addChild(TextFieldButton::withText(
        textOf("screens.Clans.buttons.save"), {this, &ClanCreateContent::onSaveClick}, ButtonSkin::RECT_BLUE_BUTTON,
        TextFieldButton::DEFAULT_FONT_SIZE, _labels.cache, _labels.layer));
    // Both buttons get the same size and position, since setButtons shows exactly one of them.
    for (const Ref<CustomButton>& button : {_createButton, _saveButton.as<CustomButton>()}) {
        button->setBaseWidth(ACTION_BUTTON.x);
        button->setBaseHeight(ACTION_BUTTON.y);
        button->setPosition((DesignHelper::CLAN_CONTENT_PANELS_WIDTH - ACTION_BUTTON.x) / 2.0, buttonsY);
    }
    display::TextureCache::resumeAllCaches();
}

void ClanCreateContent::load()
{
    _namePanel->load();
    _descriptionPanel->load();
    _propertiesPanel->load();
    setButtons();
    showing().on(_descriptionPanel->onChangeClick, {this, [this] { onChangeBageCLick.send(); }});
    showing().on(_propertiesPanel->onChangeClick, {this, [this] { onChangeRegionCLick.send(); }});
    showing().on(Player::instance()->clan.onSettingsChanged, {this, &ClanCreateContent::onSettingsChanged});
}

void ClanCreateContent::clearPanel()
{
    _namePanel->clear();
    _descriptionPanel->clear();
    _propertiesPanel->clear();
}

void ClanCreateContent::setButtons()
{
    _saveButton->setVisible(isInClan());
    _createButton->setVisible(!isInClan());
    // A balance equal to the price is enough. The colour is set on load and after a creation, so
    // onCreateClick compares the balance again at the tap.
    if (Player::instance()->money.soft.value() >= _price)
        _createFace->setMoneyEnougth();
    else
        _createFace->setMoneyNotEnougth();
}

void ClanCreateContent::onCreateClick()
{
    if (Player::instance()->money.soft.value() < _price)
        return MainModeManager::instance()->gotoBuyGold();
    // An untouched name box yields its prompt text as the name, so that text is refused along with
    // what checkEnabledString rejects.
    const std::string& name = _namePanel->clanName();
    if (!TextUtil::checkEnabledString(name) || name == _namePanel->gefaultName())
        return GameSYS::popUpMessageManager->showMessage(textOf("screens.Clans.wrongClanNameMessage"));
    // The reply handler goes through the showing's guard, which ties it to the time the form is
    // shown.
    Player::instance()->controller.createClan(name, _descriptionPanel->description(), _propertiesPanel->trophies(),
                                              _propertiesPanel->regionID(), _descriptionPanel->clanImageID(),
                                              _propertiesPanel->isPrivateType(),
                                              showing().guard(this, &ClanCreateContent::onCreated));
}

void ClanCreateContent::onCreated()
{
    onClanCreatedSuccessful.send();
    // Membership is read again here, which swaps Create for Save once the player counts as a
    // member.
    setButtons();
}

void ClanCreateContent::onSaveClick()
{
    // The name is not sent: its box cannot be edited by a member.
    Player::instance()->controller.changeClanSettings(_descriptionPanel->description(), _propertiesPanel->trophies(),
                                                      _propertiesPanel->regionID(), _descriptionPanel->clanImageID(),
                                                      _propertiesPanel->isPrivateType());
}

void ClanCreateContent::onSettingsChanged(bool isBadgeChanged)
{
    // The name panel is left out, as a settings change carries no name.
    _descriptionPanel->reload(isBadgeChanged);
    _propertiesPanel->reload();
}

} // namespace mq::game

/*
 * Shows a name with a clan row and a rating row below it, sizing texts to their width limits.
 * load() fills everything and then lays it out; the smaller setters change only their part.
 * Positions are computed from the current sizes, so a change of text, font or icon reaches the
 * layout only through updateContentPosition().
 */
#include "game/screens/battle/hud/UserInfoPanel.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GameSYS.h"
#include "game/data/ClanData.h"
#include "game/data/Player.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/utils/TextUtil.h"
#include "game/view/GameView.h"
#include "platform/core/Text.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int CLAN_NAME_WIDTH = 350;

bool isAgainstComputer(BattleType type)
{
    return isPVE(type) || type == BattleType::PRACTICE || type == BattleType::TUTORIAL;
}

} // namespace

void UserInfoPanel::init()
{
    _nameTF = HudLabels::add(*this, DEFAULT_NAME_SIZE, 0x79F23D);
    _details = addChild(create<gpu::Sprite>());
    _clanIcon = _details->addChild(create<gpu::Image>());
    _clanTF = HudLabels::add(*_details, DEFAULT_NAME_SIZE);
    _rateIcon = _details->addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_rate_01()));
    _rateTF = HudLabels::add(*_details, 48, 0xFFDF7F);
    updateContentPosition();
}

void UserInfoPanel::load(const std::string& name, const std::string& clanTitle, int clanIcon, int rating,
                         std::optional<BattleType> type)
{
    loadName(name);
    // Without a type, as outside a battle, the details show. When hidden, they keep their former
    // clan and rating, which nobody sees.
    _details->setVisible(!type || !isAgainstComputer(*type));
    if (_details->visible()) {
        _rateTF->setText(std::to_string(rating));
        loadClanInfo(clanTitle, clanIcon);
    }
    updateContentPosition();
    _isLoaded = true;
}

void UserInfoPanel::loadName(const std::string& name)
{
    _nameTF->setText(name);
    checkNameSize();
}

// Works from the name already in the label, so it can be called again whenever the allowed width
// or the screen width changes.
void UserInfoPanel::checkNameSize()
{
    constexpr int SMALL_SCREEN_WIDTH = 480;
    constexpr int CRAMPED_NAME_WIDTH = 450;
    constexpr std::size_t LONG_NAME = 15;
    const std::string& name = _nameTF->text();
    // On a screen 480 wide, a name of 16 characters is limited to 450 even if _nameWidth is 500;
    // one of 15 characters keeps the 500. A _nameWidth below 450 wins in either case.
    const bool isCramped = GameView::instance()->baseWidth() <= SMALL_SCREEN_WIDTH && utf8::length(name) > LONG_NAME;
    _nameTF->setFontSize(TextUtil::getCurrentSize(
        name, DEFAULT_NAME_SIZE, isCramped ? std::min(CRAMPED_NAME_WIDTH, _nameWidth) : _nameWidth, true));
}

void UserInfoPanel::setNameWidth(int width)
{
    _nameWidth = width;
    checkNameSize();
}

// The local player must have a clan by now, since the pointer is dereferenced unchecked.
void UserInfoPanel::setPlayerJoinedClan()
{
    const ClanData& clan = *Player::instance()->clan.clan;
    loadClanInfo(clan.title, clan.clanIcon);
}

void UserInfoPanel::loadPlayerClanImg()
{
    showClanIcon(Player::instance()->clan.clan->clanIcon);
}

void UserInfoPanel::loadClanInfo(const std::string& title, int iconId)
{
    // An empty title means no clan: the localized "withoutClan" text is shown, and the icon id is
    // replaced by 0 whatever the caller passed.
    _clanTF->setText(title.empty() ? AppSYS::locale->text("withoutClan") : title);
    _clanTF->setFontSize(TextUtil::getCurrentSize(_clanTF->text(), DEFAULT_NAME_SIZE, CLAN_NAME_WIDTH, true));
    showClanIcon(title.empty() ? 0 : iconId);
}

void UserInfoPanel::showClanIcon(int iconId)
{
    _clanIcon->setTexture(GameSYS::assets->getClanIcon(iconId, GFXAssets::IconSize::Small));
    // The image keeps its old size when the texture changes, so it is fitted to the new one.
    _clanIcon->readjustSize();
}

// The order matters, as each element is placed relative to one already placed: clan icon from the
// name, clan text from that icon, rating icon from the clan icon, rating text from its icon.
void UserInfoPanel::updateContentPosition()
{
    LayoutUtil::moveBelow(_clanIcon, _nameTF);
    LayoutUtil::moveRightOf(_clanTF, _clanIcon);
    LayoutUtil::moveToSameCenterY(_clanTF, _clanIcon);
    LayoutUtil::moveBelow(_rateIcon, _clanIcon, 4);
    LayoutUtil::moveRightOf(_rateTF, _rateIcon);
    LayoutUtil::moveToSameCenterY(_rateTF, _rateIcon);
}

} // namespace mq::game

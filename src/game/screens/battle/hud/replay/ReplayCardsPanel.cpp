/*
 * Draws one player's strip and keeps it up to date from the world state. renderState() passes
 * cards and mana on with every state, but reads the name and clan once, until clear() asks for
 * them again. loadInfo() and resize() both end in arrange(), since either can change the sizes
 * that the layout is built from. isBottom chooses the player, the colours and whether the cards
 * stand above or below the mana.
 */
#include "game/screens/battle/hud/replay/ReplayCardsPanel.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/gfx/GFXAssets.h"
#include "game/gfx/Textures.h"
#include "game/logicServer/state/WorldState.h"
#include "game/screens/battle/hud/PlayerLookups.h"
#include "game/screens/battle/hud/mana/ManaSprite.h"
#include "game/screens/battle/hud/replay/CardsSprite.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int STRIP_HEIGHT = 252;
constexpr int STRIP_NAME_WIDTH = 360;

} // namespace

void ReplayCardsPanel::init()
{
    const RootTextureFolder& textures = *GameSYS::textures;
    _bg = addChild(create<gpu::Image>(isBottom ? textures.bg.battle_bg_01() : textures.bg.battle_bg_02()));
    DesignHelper::centerGrid(_bg);
    _bg->setHeight(STRIP_HEIGHT);
    createMana();
    _cards = addChild(create<CardsSprite>(isBottom));
    _name = HudLabels::add(*this, 42);
    _clanIcon = addChild(create<gpu::Image>(textures.imgs.ico_emptyclans_01()));
    _clanName = HudLabels::add(*this, 32);
}

void ReplayCardsPanel::createMana()
{
    const BgTextureFolder& bg = GameSYS::textures->bg;
    const ImgsTextureFolder& imgs = GameSYS::textures->imgs;
    ManaBarTextures bar{.fill = bg.pb_mana_01_01_full(),
                        .grey = {bg.pb_mana_grey_replay_01(), bg.pb_mana_grey_replay_02()},
                        .light = {bg.pb_mana_light_blue_replay_01(), bg.pb_mana_light_blue_replay_02()},
                        .glow = {bg.pb_mana_glow_blue_replay_01(), bg.pb_mana_glow_blue_replay_02()},
                        .background = bg.pb_mana_01_01_bg()};
    // The fill, light and glow are coloured by side; the grey parts and the background are shared.
    if (!isBottom) {
        bar.fill = bg.pb_mana_02_01_full();
        bar.light = {bg.pb_mana_light_red_replay_01(), bg.pb_mana_light_red_replay_02()};
        bar.glow = {bg.pb_mana_glow_red_replay_01(), bg.pb_mana_glow_red_replay_02()};
    }
    _mana = addChild(create<ManaSprite>());
    _mana->load(isBottom ? imgs.ico_mana_01_01() : imgs.ico_mana_02_01(), bar);
}

void ReplayCardsPanel::renderState(const battle::WorldState& state, const battle::GameLogic& logic)
{
    const battle::PlayerData& player = state.gameState->requirePlayer(state.players[isBottom ? 0 : 1]);
    if (!std::exchange(_isInfoLoaded, true))
        loadInfo(player);
    _cards->setCards(player, logic);
    _mana->setPbValue(player.mana);
}

void ReplayCardsPanel::loadInfo(const battle::PlayerData& player)
{
    constexpr int CUT_NAME_LENGTH = 13;
    HudLabels::setTextCutToWidth(*_name, displayNameOf(player), STRIP_NAME_WIDTH, CUT_NAME_LENGTH);
    const std::string clanTitle = player.clanTitle.value_or("");
    // A missing title and an empty one both end up as the locale's text for no clan.
    _clanName->setText(clanTitle.empty() ? AppSYS::locale->text("withoutClan") : clanTitle);
    _clanIcon->setTexture(GameSYS::assets->getClanIcon(player.clanIcon, GFXAssets::IconSize::Small));
    // The image keeps the former texture's size until it is told to take the new one's.
    _clanIcon->readjustSize();
    arrange();
}

void ReplayCardsPanel::resize(int hudWidth)
{
    _bg->setWidth(hudWidth);
    arrange();
}

void ReplayCardsPanel::arrange()
{
    // Each step places a part against one already placed: the mana against the background, the
    // cards against the mana, the name and clan against the cards. In another order, parts would
    // align to stale positions.
    if (isBottom) {
        LayoutUtil::moveToSameBottom(_mana, _bg);
        LayoutUtil::moveAbove(_cards, _mana);
    } else {
        LayoutUtil::moveToSameTop(_mana, _bg, 15);
        LayoutUtil::moveBelow(_cards, _mana, -6);
    }
    LayoutUtil::moveToSameRight(_cards, _mana);

    LayoutUtil::moveToSameLeft(_clanIcon, _name);
    LayoutUtil::moveBelow(_clanIcon, _name);
    LayoutUtil::moveRightOf(_clanName, _clanIcon);
    LayoutUtil::moveToSameCenterY(_clanName, _clanIcon);
    // As wide as the longest name, so that the cards of both strips line up.
    const LayoutGroup player(_name, _clanIcon, _clanName, Rectangle{_name->x(), _name->y(), STRIP_NAME_WIDTH, 1});
    LayoutUtil::moveLeftOf(player, _cards, -30);
    LayoutUtil::moveToSameCenterY(player, _cards);
    // Shifts all parts by the same amount, which keeps the gaps set above: a row 900 wide in a
    // strip of 1200 gets 150 on either side.
    LayoutUtil::moveToSameCenterX(LayoutGroup(player, _cards, _mana), _bg);
}

void ReplayCardsPanel::clear()
{
    // The next state reloads the name and clan, which stay as they were until then.
    _isInfoLoaded = false;
    _mana->clear();
    _cards->clear();
}

} // namespace mq::game

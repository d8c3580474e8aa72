/*
 * Builds the player's card from a progress row, a profile button and the user info block, all laid
 * over the shared frame. On load() the panel subscribes to clan and name changes, passes the
 * current values to the info block and starts the progress row. That row holds its own
 * subscriptions to experience and level, and both of them redraw it whole. Clearing the panel
 * therefore has to clear the row too.
 */
#include "game/screens/battleChoice/panels/PlayerInfoPanel.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GameSYS.h"
#include "game/data/Player.h"
#include "game/data/PlayerName.h"
#include "game/gfx/Textures.h"
#include "game/lib/LevelLibrary.h"
#include "game/module/MainModeManager.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/battle/hud/UserInfoPanel.h"
#include "game/uiComponents/button/CustomButton.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

#include <fmt/format.h>

namespace mq::game {

void PlayerInfoProgressItem::init()
{
    _bar = addChild(create<ProgressBar>());
    _bar->isClipType = true;
    _bar->setup(GameSYS::textures->bg.pb_exp_01_bg(), GameSYS::textures->bg.pb_exp_01_full());
    _badge = addChild(create<gpu::Image>(GameSYS::textures->imgs.ico_lvl_player_02()));
    _level = addCounter(*this, "eu42", 42);
    _experience = addCounter(*this, "eu32", 32);

    // The bar starts at the middle of the badge, which was added later and so covers the bar's
    // left end.
    _bar->setX(_badge->width() / 2);
    LayoutUtil::moveToSameCenterY(_bar, _badge);
}

void PlayerInfoProgressItem::load()
{
    PlayerLevelData& data = Player::instance()->level;
    showing().on(data.xp.onChange, {this, &PlayerInfoProgressItem::refresh});
    showing().on(data.level.onChange, {this, &PlayerInfoProgressItem::refresh});
    refresh();
}

void PlayerInfoProgressItem::refresh()
{
    const PlayerLevelData& data = Player::instance()->level;
    const std::vector<int>& thresholds = LevelLibrary::instance()->levels();
    // Thresholds are indexed by level, and the entry of the next level is the goal. With five
    // entries, level 3 aims at entry 4, while level 4 has no next entry and shows the maximum text
    // with a full bar.
    const std::size_t next = data.level.intValue() + 1;
    if (next < thresholds.size()) {
        _experience->setText(fmt::format("{}/{}", data.xp.intValue(), thresholds[next]));
        // The bar takes a share of the goal: 150 points out of 200 fill three quarters.
        _bar->setValue(data.xp.value() / thresholds[next]);
    } else {
        _experience->setText(AppSYS::locale->text("screens.BattleChoice.maximumLevel"));
        _bar->setValue(1);
    }
    _level->setText(std::to_string(data.level.intValue()));
    // Centring follows the new texts, because it depends on their size.
    LayoutUtil::moveToSameCenter(_level, _badge, -2, -6);
    LayoutUtil::moveToSameCenter(_experience, _bar);
}

void PlayerInfoPanel::init()
{
    // The frame goes in first, so that everything added afterwards lies above it.
    FramedPanel::init();
    _progress = addChild(create<PlayerInfoProgressItem>());
    // The player's id is read at the tap, not when the button is built.
    const auto playerButton = addChild(CustomButton::withIcon(
        GameSYS::textures->imgs.ico_btn_02a_player(),
        [] { MainModeManager::instance()->gotoPlayerScreen(Player::instance()->pid()); },
        ButtonSkin::SMALL_GREEN_ROUND_BUTTON));
    _userInfo = addChild(create<UserInfoPanel>());

    _progress->setY(8);
    // The order counts: the button is placed from the progress row, then both are centred as a
    // group, and only then can the info block take its position from the row.
    LayoutUtil::moveRightOf(playerButton, _progress, 16);
    LayoutUtil::moveToSameCenterY(playerButton, _progress);
    LayoutUtil::moveToCenterX(LayoutGroup(_progress, playerButton), WIDTH / 2.0);
    _userInfo->setPosition(_progress->x() + 15, _progress->y() + _progress->height() - 18);
    // A new player is shown by a long id; it must stay as far from the frame's right edge as it is from the left.
    _userInfo->setNameWidth(static_cast<int>(WIDTH - 2 * _userInfo->x()));
}

void PlayerInfoPanel::load()
{
    Player& player = *Player::instance();
    showing().on(player.clan.onPlayerLeaveClan, {this, &PlayerInfoPanel::onClanLeft});
    showing().on(player.clan.onClanJoined, {this, &PlayerInfoPanel::onClanJoined});
    showing().on(player.nameData.onNameChanged, {this, &PlayerInfoPanel::onNameChanged});

    const Ref<ClanData>& clan = player.clan.clan;
    // A player without a clan is passed on as an empty title and icon 0.
    _userInfo->load(ownShownName(), clan ? clan->title : "", clan ? clan->clanIcon : 0, player.rate.rate.intValue());
    _progress->load();
}

void PlayerInfoPanel::clearPanel()
{
    // The row was loaded by this panel and has a showing of its own, which must end together with
    // the panel's.
    _progress->clear();
}

void PlayerInfoPanel::loadPlayerClanImg()
{
    _userInfo->loadPlayerClanImg();
}

void PlayerInfoPanel::onClanJoined()
{
    _userInfo->setPlayerJoinedClan();
}

void PlayerInfoPanel::onClanLeft()
{
    _userInfo->setPlayerLeaveClan();
    _userInfo->updateContentPosition();
}

void PlayerInfoPanel::onNameChanged()
{
    _userInfo->loadName(ownShownName());
}

} // namespace mq::game

/*
 * Adds a promote button to a member's row and carries out the founder's hand-over when it is
 * tapped. The row is built with its own cache and no layers; setLayer() gives it the list's layers
 * while it is shown and takes them away again. A tap raises the member to founder, and only the
 * answer to that call makes the player leave.
 */
#include "game/screens/chooseClanLeader/ui/ClanMemberItem.h"

#include "game/GUI/DesignHelper.h"
#include "game/data/ClanData.h"
#include "game/data/Player.h"
#include "game/gfx/Textures.h"
#include "game/module/MainModeManager.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int RIGHT_MARGIN = 20;
constexpr Point BUTTON_SIZE{250, 100};

} // namespace

ClanMemberItem::ClanMemberItem(Ref<display::TextureCache> cache)
    : BaseMemberItem(GameSYS::textures->imgs.achivement_player_ico_01()), _cache(std::move(cache))
{
}

void ClanMemberItem::init()
{
    BaseMemberItem::init();
    _promote = _parts.addButton(*this, DesignHelper::textOf("Clans.promote"), {this, &ClanMemberItem::onPromoteClick},
                                ButtonSkin::RECT_GREEN_BUTTON, BUTTON_SIZE);
    setParts({{nullptr, _cache}, nullptr});
}

void ClanMemberItem::load(Ref<ClanMember> member, int place)
{
    show(std::move(member), place, GameSYS::textures->bg.bg_top_01_03());
    LayoutUtil::moveToSameRight(_promote, _bg, -RIGHT_MARGIN);
    LayoutUtil::moveToSameCenterY(_promote, _bg);
}

void ClanMemberItem::setLayer(const Ref<gpu::RenderLayer>& labelLayer, const Ref<gpu::RenderLayer>& numbersLayer)
{
    setParts({{labelLayer, _cache}, numbersLayer});
}

int ClanMemberItem::ratingRight() const
{
    // The rating ends 30 units left of the button: WIDTH - 20 - 250 - 30 = WIDTH - 300.
    return WIDTH - RIGHT_MARGIN - trunc32(BUTTON_SIZE.x) - 30;
}

void ClanMemberItem::onPromoteClick()
{
    Player& player = *Player::instance();
    // The difference is taken from the player's own record, so that the member always becomes founder, however the
    // listed record has aged.
    const Ref<ClanMember> own = player.clan.hasClan() ? player.clan.clan->uidToMember(member()->uid) : nullptr;
    // Without a clan, or once the member is gone from it, a tap does nothing.
    if (!own)
        return;
    const Uid uid = own->uid;
    player.controller.promote(uid, ClanMember::RANK_FOUNDER - own->rank,
                              {this, [] {
                                   // Leaving waits for this callback, so the clan has its new
                                   // founder before the old one goes.
                                   Player::instance()->controller.kick();
                                   MainModeManager::instance()->gotoBattleChoice();
                               }});
}

} // namespace mq::game

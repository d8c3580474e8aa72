/*
 * Completes the common member row with a line of donations and a plate chosen by place. load()
 * hands over the layers on its first call, lets the base fill and lay out the row, and then shifts
 * the rating up to fit the donations under it. That last step has to follow show(), which centres
 * the rating alone.
 */
#include "game/screens/clanInfo/ui/ClanInfoMemberItem.h"

#include "game/GUI/DesignHelper.h"
#include "game/data/ClanData.h"
#include "game/gfx/Textures.h"
#include "util/layout/LayoutUtil.h"

namespace mq::game {

namespace {

constexpr int RIGHT_MARGIN = 30;
constexpr std::uint32_t DONATIONS_COLOR = 0xC6C6C6;

/// The first three places wear their medals' colours.
Ref<gpu::Texture> plateOf(int place)
{
    const auto& bg = GameSYS::textures->bg;
    switch (place) {
    case 1:
        return bg.bg_top_01_01();
    case 2:
        return bg.bg_top_01_02();
    // The texture numbers do not follow the places: third takes 04, because 03 is the plate for
    // everyone from fourth on.
    case 3:
        return bg.bg_top_01_04();
    default:
        return bg.bg_top_01_03();
    }
}

} // namespace

ClanInfoMemberItem::ClanInfoMemberItem() : BaseMemberItem(GameSYS::textures->imgs.ico_lvl_player_03()) {}

void ClanInfoMemberItem::init()
{
    // Runs first, so that the donations are added above the background.
    BaseMemberItem::init();
    _donations = addText(32, DONATIONS_COLOR, false);
}

void ClanInfoMemberItem::load(Ref<ClanMember> member, int place, const Ref<gpu::RenderLayer>& labelLayer,
                              const Ref<gpu::RenderLayer>& numbersLayer, const Ref<display::TextureCache>& cache)
{
    // The exchange yields false just once, so later loads skip this; a direct call of setLayer()
    // can still change the layers.
    if (!std::exchange(_hasLayers, true))
        setLayer(labelLayer, numbersLayer, cache);
    // Reads the member before the next line moves the reference away.
    _donations->setText(DesignHelper::textOf("screens.Clans.donated") + std::to_string(member->countDonation));
    show(std::move(member), place, plateOf(place));

    LayoutUtil::moveToRightBound(_donations, WIDTH - RIGHT_MARGIN);
    LayoutUtil::moveBelow(_donations, _rating, 4);
    // Rating and donations are centred together around y = 70. The rating moves in doing so, hence
    // the cup is aligned with it once more.
    LayoutUtil::moveToCenterY(LayoutGroup(_rating, _donations), HEIGHT / 2.0);
    LayoutUtil::moveToSameCenterY(_cup, _rating);
}

void ClanInfoMemberItem::setLayer(const Ref<gpu::RenderLayer>& labelLayer, const Ref<gpu::RenderLayer>& numbersLayer,
                                  const Ref<display::TextureCache>& cache)
{
    setParts({{labelLayer, cache}, numbersLayer});
}

int ClanInfoMemberItem::ratingRight() const
{
    // 1044 - 30 = 1014, the same right edge as the donations.
    return WIDTH - RIGHT_MARGIN;
}

} // namespace mq::game

/*
 * Fills the rows of a player's statistics: each load() turns one value into text and ends in
 * show(), which sets icon, title and value together. The count rows differ only in the title key,
 * icon name and field pointer they pass to their shared base. The favourite card needs a library
 * lookup and a fitted font instead.
 */
#include "game/screens/player/playerStatsItems/PlayerStatsItems.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "frameworks/gpu/TextureManager.h"
#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/data/UserData.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/logicServer/lib/CardLibrary.h"
#include "game/utils/TextUtil.h"

namespace mq::game {

namespace {

/// What the value may take of the row: all but the icon's column.
constexpr int VALUE_WIDTH = DesignHelper::ABILITY_ITEMS_BG_WIDTH - 120;
constexpr int VALUE_SIZE = 52;

} // namespace

void PlayerStatsItem::show(const std::string& value)
{
    // The icon "ico_stat_rate_01" gives the path "imgs/ico_stat_rate_01.png".
    abilityImg->setTexture(GameSYS::textureManager->getTexture("imgs/" + _icon + ".png"));
    abilityImg->readjustSize();
    titleTF->setText(AppSYS::locale->text(_titleKey));
    valueTF->setText(value);
    setTitleColor(PALE_YELLOW, true);
    // Comes last, when the icon and both texts are set.
    updateContentPosition();
}

void PlayerCountStatsItem::load(const StatisticData& statistics)
{
    // The member pointer picks the field: for PlayerWinsStatsItem it is win, so 12 wins show as
    // "12".
    show(std::to_string(statistics.*_field));
}

void PlayerFavoriteCardStatsItem::load(const StatisticData& statistics)
{
    // The id comes from the server and may name a card that this client does not know.
    const Ref<battle::CardLibItem> card =
        statistics.favouriteCardID > 0 ? CardAdaptedLibrary::instance()->getItem(statistics.favouriteCardID) : nullptr;
    // An id of 0 or less and an unknown card both give an empty value.
    const std::string title = card ? card->title : "";
    // Worked out from VALUE_SIZE on every load, so a short title is not left small after a long
    // one.
    valueTF->setFontSize(TextUtil::getCurrentSize(title, VALUE_SIZE, VALUE_WIDTH, true));
    show(title);
}

PlayerWinsStatsItem::PlayerWinsStatsItem()
    : PlayerCountStatsItem("screens.PlayerProfile.status.wins", "ico_stat_victory", &StatisticData::win)
{
}

PlayerVictoryStatsItem::PlayerVictoryStatsItem()
    : PlayerCountStatsItem("screens.PlayerProfile.status.threeCrownWins", "ico_stat_flawless", &StatisticData::win3)
{
}

PlayerCardsFoundStatsItem::PlayerCardsFoundStatsItem()
    : PlayerCountStatsItem("screens.PlayerProfile.status.cardsFound", "ico_stat_deck_01", &StatisticData::cardFound)
{
}

PlayerRatingStatsItem::PlayerRatingStatsItem()
    : PlayerCountStatsItem("screens.PlayerProfile.status.bestRate", "ico_stat_rate_01", &StatisticData::rateMax)
{
}

PlayerDonationsStatsItem::PlayerDonationsStatsItem()
    : PlayerCountStatsItem("screens.PlayerProfile.status.donations", "ico_stat_donate_01", &StatisticData::donateTotal)
{
}

} // namespace mq::game

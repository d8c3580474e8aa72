/*
 * Lays out the title and the contents of a chest. The title centres the arena and the chest name
 * on a band, which also gives its size. The description puts the chest's picture on the left and a
 * column of tiles for the promised drops on the right, and it is rebuilt at each load. Its height
 * is known only after a load, while its width is fixed.
 */
#include "game/screens/chestInfo/ChestInfoBlocks.h"

#include "app/AppSYS.h"
#include "app/locale/ILocale.h"
#include "game/GUI/DesignHelper.h"
#include "game/gfx/ChestPictures.h"
#include "game/lib/ArenaLibrary.h"
#include "game/lib/ChestLibrary.h"
#include "game/lib/RarityLibrary.h"
#include "game/model/drop/PromiseItems.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/chestInfo/PromiseTiles.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"
#include "util/layout/MeasureUtil.h"

#include <algorithm>

namespace mq::game {

namespace {

constexpr int PICTURE_WIDTH = 500;

/// The rare and unique cards, the rarest first.
std::vector<CardRarityPromiseStruct> guaranteesOf(const PromiseCardItem& cards)
{
    std::vector<CardRarityPromiseStruct> guarantees;
    for (const SingleCardPromiseItem& item : cards.items) {
        // Both bounds are exclusive, so common and legendary cards are left out. A rarity with a
        // minimum of 0 promises nothing and is skipped.
        if (item.rarity > RarityLibrary::COMMON_TYPE && item.rarity < RarityLibrary::LEGENDARY_TYPE &&
            item.minCount > 0)
            guarantees.push_back({item.minCount, item.rarity});
    }
    // The sort compares rarities in falling order, and entries of equal rarity keep the library's
    // order.
    std::ranges::stable_sort(guarantees, std::greater(), &CardRarityPromiseStruct::rarity);
    return guarantees;
}

} // namespace

void ChestInfoTitle::init()
{
    _band = addTitleBand(*this, 900);
    _band->setY(70);
    _arena = _labels.add(*this, "", 44, 0xFFDF7F);
    _name = _labels.add(*this, "", 58);
}

void ChestInfoTitle::load(const ChestLibItem& chest)
{
    const auto arena = ArenaLibrary::instance()->getItem(chest.arenaId);
    // A missing arena or name sets an empty text, so nothing stays from a chest loaded before.
    _arena->setText(arena ? arena->title : "");
    _name->setText(AppSYS::locale->getSourceText("chests." + chest.chestAsset).value_or(""));
    LayoutUtil::moveToSameCenterX(_arena, _band);
    LayoutUtil::moveToSameCenter(_name, _band, 0, -8);
}

int ChestInfoTitle::baseWidth() const
{
    return MeasureUtil::getWidth(_band);
}

int ChestInfoTitle::baseHeight() const
{
    return MeasureUtil::getBottom(_band);
}

void ChestInfoDescription::load(const ChestLibItem& chest)
{
    // The former picture and tiles go first, since the load adds new ones.
    removeChildren(true);
    const auto picture = addChild(create<gpu::Image>(bigChestTexture(chest.chestAsset)));

    LayoutGroup column;
    // A tile is loaded before it joins the column, because the column is arranged by the tiles'
    // sizes. All tiles start at x 500, right of the picture's area.
    const auto addTile = [&](const auto& tile, const auto& promise) {
        tile->load(promise);
        tile->setX(PICTURE_WIDTH);
        column.addElement(addChild(tile));
    };
    if (chest.goldPromise)
        addTile(create<MoneyPromiseDropItem>(_labels), *chest.goldPromise);
    if (chest.cardPromise) {
        addTile(create<CardsPromiceDropItem>(_labels), chest.cardPromise->count);
        // The row of guarantees appears only if some rarity has passed the filter; the total count
        // is shown for any card promise.
        if (const auto guarantees = guaranteesOf(*chest.cardPromise); !guarantees.empty())
            addTile(create<RarityCardsPromiceDropItem>(_labels), guarantees);
    }
    column.arrangeInVerticalLineWithSpacing(16);

    // The taller side sets the height and both are centred on its half. A column of 300 beside a
    // picture of 420 gives 420, with both middles at 210.
    _height = std::max(column.baseHeight(), MeasureUtil::getHeight(picture));
    LayoutUtil::moveToCenterY(picture, LayoutUtil::halfOf(_height));
    LayoutUtil::moveToCenterY(column, LayoutUtil::halfOf(_height));
}

int ChestInfoDescription::baseWidth() const
{
    return PICTURE_WIDTH + DesignHelper::CHEST_INFO_DROP_BG_WIDTH;
}

} // namespace mq::game

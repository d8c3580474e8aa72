/*
 * Builds the plates that tell what a chest holds: a range of gold, a total of cards, or the sure
 * cards by rarity. The gold and card plates turn their number into text and leave the drawing to
 * show(), while the rarity plate splits its width into columns and puts one RareCardsItem in each.
 * Every load() adds new children and removes none, so an object can be loaded only once.
 */
#include "game/screens/chestInfo/PromiseTiles.h"

#include "game/GUI/DesignHelper.h"
#include "game/GameSYS.h"
#include "game/gfx/Textures.h"
#include "game/lib/RarityLibrary.h"
#include "game/model/drop/PromiseItems.h"
#include "game/screens/ScreenParts.h"
#include "util/layout/LayoutGroup.h"
#include "util/layout/LayoutUtil.h"

#include <algorithm>
#include <fmt/format.h>

namespace mq::game {

namespace {

constexpr int WIDTH = DesignHelper::CHEST_INFO_DROP_BG_WIDTH;
constexpr int HEIGHT = DesignHelper::CHEST_INFO_DROP_BG_HEIGTH;
constexpr std::uint32_t TITLE_COLOR = 0xC9D4F2;

} // namespace

void PromiseDropItem::addBackground(int height)
{
    addPlate(*this, GameSYS::textures->bg.bg_ability_txt_02(), WIDTH, height);
}

void PromiseDropItem::show(const Ref<gpu::Texture>& icon, std::string_view titleKey, const std::string& value)
{
    constexpr int ICON_SIZE = 96;
    constexpr int TEXT_X = 128;
    // The plate goes in first so that icon and texts draw over it.
    addBackground(HEIGHT);
    const auto picture = addChild(create<gpu::Image>(icon));
    LayoutUtil::touchFromInside(picture, {0, 0, ICON_SIZE, ICON_SIZE});
    // Centred at 64 + 4 = 68, a 96 wide icon spans 20 to 116 and leaves 12 units before the text
    // at 128.
    LayoutUtil::moveToCenter(picture, LayoutUtil::halfOf(TEXT_X) + 4, LayoutUtil::halfOf(HEIGHT));
    LayoutUtil::moveToPosition(_labels.addText(*this, titleKey, 34, TITLE_COLOR), TEXT_X, 20);
    LayoutUtil::moveToPosition(_labels.add(*this, value, 40), TEXT_X, 70);
}

void MoneyPromiseDropItem::load(const PromiseCurrencyItem& gold)
{
    // The lower end stops at zero: a value of 10 with a delta of 15 reads "0 - 25", while 100 with
    // 20 reads "80 - 120".
    const int low = trunc32(std::max(0.0, gold.value - gold.delta));
    show(GameSYS::textures->imgs.ico_coin_01(), "gold", fmt::format("{} - {}", low, trunc32(gold.value + gold.delta)));
}

void CardsPromiceDropItem::load(int count)
{
    show(GameSYS::textures->imgs.cards_01(), "cardsName", std::to_string(count));
}

void RarityCardsPromiceDropItem::load(const std::vector<CardRarityPromiseStruct>& promises)
{
    addBackground(220);
    LayoutUtil::moveToCenter(_labels.addText(*this, "chests.rarityPromice", 34, TITLE_COLOR), LayoutUtil::halfOf(WIDTH),
                             38);
    // Each rarity gets an equal share of the plate and stands in its middle: three of them sit at
    // 1/6, 1/2 and 5/6 of the width.
    const double column = static_cast<double>(WIDTH) / static_cast<double>(promises.size());
    double x = column / 2;
    for (const CardRarityPromiseStruct& promise : promises) {
        const auto item = addChild(create<RareCardsItem>(_labels));
        item->load(promise);
        item->setPosition(x, 70);
        x += column;
    }
}

void RareCardsItem::load(const CardRarityPromiseStruct& promise)
{
    const auto icon = addChild(create<gpu::Image>(DesignHelper::getCardDropImg(promise.rarity)));
    const auto count = _labels.add(*this, std::to_string(promise.minCount), 40);
    LayoutUtil::moveRightOf(count, icon);
    LayoutUtil::moveToSameCenterY(count, icon);
    // Icon and count move as one group, so the gap between them holds while the pair is centred on
    // the item's origin.
    LayoutUtil::moveToCenterX(LayoutGroup(icon, count), 0);

    const auto name = _labels.add(*this, RarityLibrary::instance()->getItem(promise.rarity)->title, 30,
                                  DesignHelper::getColorByRarity(promise.rarity));
    LayoutUtil::moveBelow(name, icon, 4);
    LayoutUtil::moveToCenterX(name, 0);
}

} // namespace mq::game

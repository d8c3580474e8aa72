/*
 * Fills a player's card from stored data and works out what its next upgrade costs. load() stores
 * plain numbers; postLoad() must follow, since it finds the library entry and the rarity whose
 * levels the upgrade methods read.
 */
#include "game/data/CardData.h"

#include "game/lib/AdaptedLibraries.h"
#include "game/lib/RarityLibrary.h"
#include "platform/core/Error.h"
#include "util/log/ILogger.h"

#include <fmt/format.h>

namespace mq::game {

namespace {

// Gives 0 when there is no upgrade, its price is not a PriceArrayItem or the array lacks that
// part.
template <class Part> int countOf(const RarityLevel* upgrade)
{
    const Ref<PriceArrayItem> prices = upgrade ? upgrade->price.as<PriceArrayItem>() : nullptr;
    const Ref<Part> part = prices ? prices->getPrice<Part>() : nullptr;
    return part ? part->count : 0;
}

} // namespace

void CardData::load(const DataProxy& source, bool fromProfile)
{
    libId = source.getInt(fromProfile ? "cardId" : "id");
    count.setValue(source.getInt("count", true));
    level.setValue(source.getInt("level"));
    playerHas = true;
}

void CardData::postLoad()
{
    lib = CardAdaptedLibrary::instance()->getItem(libId);
    if (!lib)
        throw Error(fmt::format("Card lib not found {}", libId));
    rarity = RarityLibrary::instance()->getItem(lib->rarity);
    // A stored level of 0 becomes 1, which nextUpgrade() turns into index 0.
    level.setValue(std::max(1.0, level.value()));
}

const RarityLevel* CardData::nextUpgrade() const
{
    // With three levels listed, level 3 gives index 2, the last; level 4 gives 3 and so null.
    const std::size_t index = static_cast<std::size_t>(level.intValue()) - 1;
    return index < rarity->levels.size() ? &rarity->levels[index] : nullptr;
}

int CardData::upgradePriceGoldValue() const
{
    return countOf<PriceCurrencyItem>(nextUpgrade());
}

int CardData::upgradePriceCardValue() const
{
    return countOf<PriceCardItem>(nextUpgrade());
}

Ref<BasePriceItem> CardData::upgradePrice() const
{
    if (const RarityLevel* upgrade = nextUpgrade())
        return upgrade->price;
    logger().log(fmt::format("max lvl card reached, card id =  {}", libId));
    return rarity->levels.empty() ? nullptr : rarity->levels.back().price;
}

bool CardData::isReadyForUpgrade() const
{
    // nextUpgrade() is asked first, because at the top the card price is 0 and a count of 0 would
    // pass. Gold is not looked at.
    return nextUpgrade() && upgradePriceCardValue() <= count.value();
}

} // namespace mq::game

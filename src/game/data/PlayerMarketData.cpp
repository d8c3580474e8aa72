#include "game/data/PlayerMarketData.h"

#include "game/data/Server.h"
#include "game/lib/AdaptedLibraries.h"
#include "game/lib/RarityLibrary.h"
#include "game/utils/EnterFramer.h"

namespace mq::game {

void MarketCardData::load(const DataProxy& source)
{
    _bought = source.getInt("buyed");
    _cardId = source.getInt("id");
}

void MarketCardData::postLoad()
{
    card = CardAdaptedLibrary::instance()->getItem(_cardId);
    _rarity = RarityLibrary::instance()->getItem(card->rarity);
}

double MarketCardData::getPrice(int count) const
{
    return _rarity->priceOfCopies(count, _bought);
}

int MarketCardData::countLeft() const
{
    return _rarity->marketCount - _bought;
}

void PlayerMarketData::load(const DataProxy& source)
{
    const DataProxy market = source.getChild("market", true, source);
    availableCards.clear();
    for (const DataProxy& offer : market.getList("cards"))
        availableCards.emplace_back(create<MarketCardData>())->load(offer);
    stamp = market.getValue("date").toNumber();
    viewStamp = market.getNumber("viewStamp");

    EnterFramer::addEnterFrameUpdate({this, &PlayerMarketData::checkExpiry});
    _isAvailable = true;
    onCardsChanged.send();
}

void PlayerMarketData::postLoad()
{
    for (const Ref<MarketCardData>& offer : availableCards)
        offer->postLoad();
}

double PlayerMarketData::timeLeft() const
{
    return stamp + REFRESH_PERIOD - serverNow();
}

void PlayerMarketData::checkExpiry()
{
    if (_isAvailable && timeLeft() <= 0) {
        _isAvailable = false;
        EnterFramer::removeEnterFrameUpdate({this, &PlayerMarketData::checkExpiry});
        onTimerExpired.send();
    }
}

} // namespace mq::game

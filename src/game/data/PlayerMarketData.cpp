/*
 * Keeps the day's card offers, their purchase counts and the moment they expire. Loading takes two
 * steps: load() reads ids and counts, and postLoad() links the library items that prices and
 * remaining counts depend on. A frame update started by load() watches the clock and removes
 * itself at expiry. After that, a further load() makes the offers available again.
 */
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
    // The card comes first because its rarity selects the record that getPrice() and countLeft()
    // read.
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

void PlayerMarketData::resync(const DataProxy& game)
{
    const DataProxy market = game.getChild("market", true, game);
    const DataProxy::List offers = market.getList("cards");
    const auto isSameOffer = [&](std::size_t index) {
        return offers[index].getInt("id") == availableCards[index]->cardId();
    };
    // The sizes are compared first, which keeps the index valid in both lists below. The same
    // cards in another order count as different offers.
    bool isSame = offers.size() == availableCards.size() && market.getValue("date").toNumber() == stamp;
    for (std::size_t index = 0; isSame && index < offers.size(); ++index)
        isSame = isSameOffer(index);
    if (!isSame) {
        // The market record has no "market" of its own, so load() falls back to the record passed
        // in.
        load(market);
        return postLoad();
    }
    bool changed = false;
    for (std::size_t index = 0; index < offers.size(); ++index) {
        const int bought = offers[index].getInt("buyed");
        if (const Ref<MarketCardData>& offer = availableCards[index]; bought != offer->bought()) {
            // Passes the difference, which may be negative: 5 on the server against 3 here adds 2,
            // and 3 against 5 takes 2 away.
            offer->onBought(bought - offer->bought());
            changed = true;
        }
    }
    if (changed)
        onCardsChanged.send();
}

double PlayerMarketData::timeLeft() const
{
    return stamp + REFRESH_PERIOD - serverNow();
}

void PlayerMarketData::checkExpiry()
{
    if (_isAvailable && timeLeft() <= 0) {
        // The flag and the registration are cleared before the signal, so a handler that calls
        // load() keeps the new ones.
        _isAvailable = false;
        EnterFramer::removeEnterFrameUpdate({this, &PlayerMarketData::checkExpiry});
        onTimerExpired.send();
    }
}

} // namespace mq::game

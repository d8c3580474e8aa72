#pragma once

#include "platform/core/Signal.h"
#include "util/DataProxy.h"

namespace mq::battle {
struct CardLibItem;
}

namespace mq::game {

struct RarityLibItem;

/// One card on offer today.
class MarketCardData {
public:
    void load(const DataProxy& source);
    void postLoad();

    /// The gold for that many more copies. Each copy costs one step more than the one before.
    double getPrice(int count) const;
    void onBought(int count) { _bought += count; }
    int cardId() const { return _cardId; }
    int bought() const { return _bought; }
    /// The server refused copies that onBought() had counted.
    void onRefused(int count) { _bought -= count; }
    bool isAvailable() const { return countLeft() > 0; }
    int countLeft() const;

    Ref<battle::CardLibItem> card;

private:
    Ref<RarityLibItem> _rarity;
    int _cardId = 0;
    int _bought = 0;
};

/// The day's card offers.
class PlayerMarketData : public Object {
public:
    static constexpr double REFRESH_PERIOD = 86'400'000;

    /// Takes the market record, or a record that holds it under "market".
    void load(const DataProxy& source);
    void postLoad();
    /// Takes up the server's offers: the counts bought in place, other offers as a new load.
    void resync(const DataProxy& game);

    /// Milliseconds; 0 or less once the offers have expired.
    double timeLeft() const;
    bool isAvailable() const { return _isAvailable; }

    std::vector<Ref<MarketCardData>> availableCards;
    /// The server times at which the offers were made, and at which the player last looked at them.
    double stamp = 0;
    double viewStamp = 0;

    /// Sent by load(), so before the new offers are linked.
    Signal onCardsChanged;
    Signal onTimerExpired;

private:
    void checkExpiry();

    bool _isAvailable = false;
};

} // namespace mq::game

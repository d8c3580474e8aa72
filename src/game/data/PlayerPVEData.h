#pragma once

#include "platform/core/Signal.h"
#include "util/DataProxy.h"

namespace mq::game {

struct BasePriceItem;

/// The player's progress against the bosses, and the energy that fights cost.
class PlayerPVEData : public Object {
public:
    void load(const DataProxy& pve);
    /// The same after a reconnect, and then `onResynced`: the bosses shown may have moved on.
    void resync(const DataProxy& pve);
    /// Asks the server to open the next arena; the price is taken when it has agreed. `onFailed` comes instead of the
    /// callback when the server API's error path has taken the call.
    void updateData(const Ref<BasePriceItem>& price, const Handler<>& callback = {}, const Handler<>& onFailed = {});

    int arenaID() const { return _arenaID; }
    /// The next boss of the arena.
    int botIndex() const { return _botIndex; }
    int energy() const { return _energy; }
    /// Sends no signal.
    void setEnergy(int energy) { _energy = energy; }
    /// The arena's challenge is done, so the next arena can be opened.
    bool isCompleted() const { return _isCompleted; }
    /// The number of main bosses beaten in the arena.
    int level() const { return _level; }
    /// The market item that prices the next refill.
    int energyScale() const { return _energyScale; }
    void setEnergyScale(int itemId) { _energyScale = itemId; }

    /// One of the two is sent whenever the server states the energy.
    Signal onEnergyChanged;
    Signal onFullEnergy;
    Signal onResynced;

private:
    void announceEnergy();
    void onBattleResult(const Value& result);
    void onEnergyEvent(const Value& event);

    int _arenaID = 0;
    int _botIndex = 0;
    int _energy = 0;
    bool _isCompleted = false;
    int _level = 0;
    int _energyScale = 0;
};

} // namespace mq::game

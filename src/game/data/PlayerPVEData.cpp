/*
 * Mirrors the server's record of the boss fights and reports the energy whenever the server states
 * it. Battle results and unlock answers pass through load() as a login does, while energy events
 * change the energy alone.
 */
#include "game/data/PlayerPVEData.h"

#include "game/data/Player.h"
#include "game/data/Server.h"
#include "game/lib/AdaptedLibraries.h"

namespace mq::game {

void PlayerPVEData::load(const DataProxy& pve)
{
    _arenaID = pve.getInt("arena");
    _botIndex = pve.getInt("bot");
    _energy = pve.getInt("energy");
    _isCompleted = pve.getBool("isCompleted");
    _level = pve.getInt("level");
    _energyScale = pve.getInt("energyScale");
    announceEnergy();

    // load() runs again for each such battle result, so the handlers are added only if they are
    // not there yet.
    serverEvents().onBattleResult.addHandlerIfNotExists({this, &PlayerPVEData::onBattleResult});
    serverEvents().onPVEEnergy.addHandlerIfNotExists({this, &PlayerPVEData::onEnergyEvent});
}

void PlayerPVEData::resync(const DataProxy& pve)
{
    load(pve);
    onResynced.send();
}

void PlayerPVEData::updateData(const Ref<BasePriceItem>& price, const Handler<>& callback, const Handler<>& onFailed)
{
    const auto onAnswer = [this, price, callback](const sapi::SAPIResult& result) {
        Player::instance()->controller.applyPrice(price);
        load(result.data);
        callback();
    };
    sendRequest("pve.unlock", Value::object(), {this, onAnswer}, onFailed);
}

// With a maximum of 10, an energy of 9 sends onEnergyChanged, and 10 or more sends onFullEnergy.
void PlayerPVEData::announceEnergy()
{
    (_energy < BalanceAdaptedLibrary::instance()->energyMax ? onEnergyChanged : onFullEnergy).send();
}

void PlayerPVEData::onBattleResult(const Value& result)
{
    // Results without a "pve" object leave this record as it is.
    if (result["pve"].isObject())
        load(DataProxy(result["pve"], "pve"));
}

void PlayerPVEData::onEnergyEvent(const Value& event)
{
    if (!event.has("energy"))
        return;
    _energy = event["energy"].toInt();
    announceEnergy();
}

} // namespace mq::game

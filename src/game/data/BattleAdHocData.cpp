/*
 * Takes up an unfinished battle from the login data and collects its further inputs and its result
 * from server events until stop(). Without a world state, or with reconnecting disabled, load()
 * changes nothing.
 */
#include "game/data/BattleAdHocData.h"

#include "game/data/Server.h"
#include "platform/runtime/Runtime.h"
#include "root/LaunchConfig.h"

namespace mq::game {

namespace {

// Codes 0 to 2 index the table; anything else, such as -1 or 3, is PRACTICE.
BattleType storedBattleType(int code)
{
    constexpr BattleType types[] = {BattleType::MATCHMAKING, BattleType::PVE_NEXT, BattleType::FIENDLY};
    return code >= 0 && code < std::ssize(types) ? types[code] : BattleType::PRACTICE;
}

} // namespace

void BattleAdHocData::load(const DataProxy& game)
{
    if (!game.hasPath("battle.state.worldState") || game.getBool("battle.finished") ||
        app::LaunchConfig::instance().disableReconnect)
        return;

    isInBattle = true;
    latestState = game.getObject("battle.state.worldState");
    inputs = game.getArray("battle.state.inputs").items();
    initialState = game.getObject("battle.state.initialState");
    // The stamp counts as the battle's age: at a wall time of 1000000, a stamp of 60000 gives
    // 940000.
    dateStarted = static_cast<double>(runtime::wallTime()) - game.getNumber("battle.state.worldState.timeStamp");
    type = storedBattleType(game.getInt("battle.type"));

    // Connected once the stored inputs are in place, so that later ones are appended behind them.
    serverEvents().onInput.addHandler({this, &BattleAdHocData::onInput});
    serverEvents().onBattleResult.addHandler({this, &BattleAdHocData::onBattleResult});
    serverEvents().onBattleStartFailed.addHandler({this, &BattleAdHocData::onBattleStartFailed});
}

void BattleAdHocData::stop()
{
    serverEvents().onInput.removeHandler({this, &BattleAdHocData::onInput});
    serverEvents().onBattleResult.removeHandler({this, &BattleAdHocData::onBattleResult});
    isInBattle = false;
}

void BattleAdHocData::onBattleStartFailed()
{
    // Tells this case from an ordinary stop(), which also clears isInBattle.
    failedToStart = true;
    stop();
}

} // namespace mq::game

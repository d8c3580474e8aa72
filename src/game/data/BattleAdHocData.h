#pragma once

#include "game/model/BattleType.h"
#include "util/DataProxy.h"

namespace mq::game {

/// The battle that was running on the server at login. Its inputs and its result are collected here until the
/// battle mode takes it over.
class BattleAdHocData : public Object {
public:
    void load(const DataProxy& game);
    void stop();

    bool isInBattle = false;
    Value latestState;
    Value initialState;
    std::vector<Value> inputs;
    /// By the device's calendar, in milliseconds.
    double dateStarted = 0;
    BattleType type = BattleType::MATCHMAKING;
    /// Absent unless the battle ended meanwhile.
    Value battleResult;
    bool failedToStart = false;

private:
    void onInput(const Value& input) { inputs.push_back(input); }
    void onBattleResult(const Value& result) { battleResult = result; }
    void onBattleStartFailed();
};

} // namespace mq::game

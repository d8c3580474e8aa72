#pragma once

#include "game/module/flows/BattleStartFlow.h"

namespace mq::game {

/// Starts a battle against one of the server's bots, for which it first has to ask for the start state.
class SoloBattleFlow : public BattleStartFlow {
public:
    void setType(BattleType battleType) { type = battleType; }
    void start(const Handler<>& callback) override;

protected:
    SoloBattleFlow(const char* prepareRequest, const char* startRequest)
        : _prepareRequest(prepareRequest), _startRequest(startRequest)
    {
    }

private:
    void sendStartRequest() override;

    const char* _prepareRequest;
    const char* _startRequest;
};

class BattleStartPvEFlow final : public SoloBattleFlow {
public:
    BattleStartPvEFlow() : SoloBattleFlow("pve.battle.prepare", "pve.battle.start") {}
};

class BattleStartPracticeFlow final : public SoloBattleFlow {
public:
    BattleStartPracticeFlow() : SoloBattleFlow("practice.battle.prepare", "practice.battle.start") {}
};

} // namespace mq::game

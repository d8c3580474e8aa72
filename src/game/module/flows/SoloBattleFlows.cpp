#include "game/module/flows/SoloBattleFlows.h"

#include "game/data/Server.h"

namespace mq::game {

void SoloBattleFlow::start(const Handler<>& callback)
{
    const auto onPrepared = [this, callback](const sapi::SAPIResult& answer) {
        if (isFinished())
            return;
        initialState = answer.data.value();
        BattleStartFlow::start(callback);
    };
    // Without the start state there is nothing to start: the player goes back to the menus, where the launch can be
    // tried again once the connection is back.
    const auto onPrepareDropped = [this] {
        if (!isFinished())
            fail(false);
    };
    refuseWhenFinished();
    sendRequest(_prepareRequest, Value::object({{"type", nameOf(type)}}), {this, onPrepared}, {this, onPrepareDropped});
}

void SoloBattleFlow::sendStartRequest()
{
    sendRequest(_startRequest, Value::object(), {}, {this, &SoloBattleFlow::onStartRequestDropped});
}

} // namespace mq::game

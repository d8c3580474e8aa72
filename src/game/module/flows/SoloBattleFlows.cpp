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
    refuseWhenFinished();
    sendRequest(_prepareRequest, Value::object({{"type", nameOf(type)}}), {this, onPrepared});
}

void SoloBattleFlow::sendStartRequest()
{
    sendRequest(_startRequest, Value::object());
}

} // namespace mq::game

#pragma once

#include "game/data/PlayerController.h"
#include "game/data/Server.h"
#include "platform/runtime/Runtime.h"

namespace mq::game {

/// The busy flag or an input block, held for one action. The request's callback owns it, so it is also released
/// when a precondition throws and when the server API drops the call without answering.
class PlayerController::Hold {
public:
    explicit Hold(Handler<> release) : _release(std::move(release)) {}
    Hold(const Hold&) = delete;
    ~Hold()
    {
        runtime::guarded([this] { release(); });
    }

    void release() { std::exchange(_release, {})(); }

private:
    Handler<> _release;
};

template <class F>
void PlayerController::sendGuarded(const Ref<Hold>& action, const char* method, Value params, F onAnswer,
                                   const Handler<>& onDropped)
{
    const Handler<const Result&> handler(this, std::move(onAnswer));
    sendRequest(method, std::move(params),
                {this,
                 [action, handler](const Result& result) {
                     handler(result);
                     action->release();
                 }},
                onDropped);
}

} // namespace mq::game

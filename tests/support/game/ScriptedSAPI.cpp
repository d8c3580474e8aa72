/*
 * Plays the server by queueing requests until the test ends the oldest one, so replies come in the
 * order of the calls. Events bypass that queue and go straight to the event receiver made in init,
 * and of the socket's events only errors have listeners. The clock is the runtime's wall time.
 */
#include "tests/support/game/ScriptedSAPI.h"

#include "app/AppSYS.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"
#include "sapi/EventReceiverImplementation.h"

namespace mq::test {

void ScriptedSAPI::init()
{
    AppSYS::sapi = this;
    create<sapi::EventReceiverImplementation>();
}

std::string ScriptedSAPI::pending() const
{
    std::vector<std::string> texts;
    for (const Call& call : _calls)
        texts.push_back(call.request.method + " " + toJson(call.request.params()));
    return join(texts, "; ");
}

ScriptedSAPI::Call ScriptedSAPI::takeCall()
{
    // Throws when no call is waiting. The call leaves the queue before its callback runs, so a
    // request pushed by that callback joins behind the others and is not mistaken for the one
    // being answered.
    Call call = _calls.at(0);
    _calls.pop_front();
    return call;
}

void ScriptedSAPI::answer(std::string_view json)
{
    takeCall().callback({.data = DataProxy(parseJson(json), "response")});
}

void ScriptedSAPI::fail(const std::string& type, const std::string& code)
{
    takeCall().callback({.error = sapi::SAPIError{.code = code, .message = "refused", .type = type}});
}

void ScriptedSAPI::pushEvent(const std::string& name, std::string_view json)
{
    Value response = parseJson(json);
    // Numbers run 0, 1, 2 across all event names.
    response.set("__id", _nextEventId++);
    sapi::EventReceiverImplementation::instance->recieveEvent(Value::object({{"event", name}, {"response", response}}));
}

void ScriptedSAPI::pushRequest(const sapi::SAPIRequest& request, const sapi::SAPICallback& callback,
                               const std::optional<sapi::SAPIOptions>& options)
{
    const Handler<> dropCallback = options ? options->dropCallback : Handler<>();
    // The request never enters the queue, so pending() does not list it and its callback is not
    // kept.
    if (dropsAtOnce)
        return dropCallback();
    _calls.push_back({request, callback, dropCallback});
}

std::int64_t ScriptedSAPI::currentTimeInSec()
{
    return runtime::wallTime() / 1000;
}

double ScriptedSAPI::currentTimeInMS()
{
    return static_cast<double>(runtime::wallTime());
}

sapi::ServerTime& ScriptedSAPI::time()
{
    throw Error("The scripted server API does not estimate a clock offset");
}

void ScriptedSAPI::addEventListener(sapi::SocketEvent::Kind kind, const Listener& listener)
{
    if (kind == sapi::SocketEvent::ERROR)
        _onSocketError.addHandler(listener);
}

void ScriptedSAPI::removeEventListener(sapi::SocketEvent::Kind, const Listener& listener)
{
    // Only error listeners are ever stored, so the kind needs no check.
    _onSocketError.removeHandler(listener);
}

} // namespace mq::test
